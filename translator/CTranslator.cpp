#include "translator/CTranslator.h"

#include <cstring>

CTranslator g_translator;

CTranslator::CTranslator() = default;
CTranslator::~CTranslator() = default;

void CTranslator::CreateDielectricSets() { dielectricSetsCreated_ = true; }

void CopyToPathBuffer(char (&buffer)[kPathBufferSize], const char* text)
{
    buffer[0] = '\0';
    AppendToPathBuffer(buffer, text);
}

void AppendToPathBuffer(char (&buffer)[kPathBufferSize], const char* text)
{
    if (!text) return;
    size_t used = std::strlen(buffer);
    size_t room = kPathBufferSize - 1 - used;
    size_t length = std::strlen(text);
    if (length > room) length = room;
    std::memcpy(buffer + used, text, length);
    buffer[used + length] = '\0';
}
