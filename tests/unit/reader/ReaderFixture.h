#pragma once
// Reads a package-layout text, written to a scratch file, into a fresh root
// object. "-silent" without "-tcpinfo:" keeps progress out of the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/TestPaths.h"
#include "translator/CTranslator.h"

class ReaderFixture : public ::testing::Test {
protected:
    ReaderFixture() { t.silent = true; }

    // Path of a file in this test's scratch folder.
    std::string ScratchFile(const std::string& name)
    {
        if (dir_.empty()) {
            const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
            dir_ = ScratchDir(std::string("reader/") + info->test_suite_name() + "_" + info->name());
        }
#ifdef _WIN32
        return dir_ + "\\" + name;
#else
        return dir_ + "/" + name;
#endif
    }

    int Read(const std::string& text)
    {
        const std::string path = ScratchFile("input.pkg");
        WriteWholeFile(path, text);
        return t.ReadInputFile(path.c_str());
    }

    // The root object a sub-case of a table reads into.
    CTranslator& Fresh()
    {
        owned_ = std::make_unique<CTranslator>();
        owned_->silent = true;
        return *owned_;
    }
    int ReadInto(CTranslator& target, const std::string& text)
    {
        const std::string path = ScratchFile("input.pkg");
        WriteWholeFile(path, text);
        return target.ReadInputFile(path.c_str());
    }

    CTranslator t;

private:
    std::string dir_;
    std::unique_ptr<CTranslator> owned_;
};
