#include "translator/CTranslator.h"

int CTranslator::WriteOutputFile(const char*)
{
    message = "Error: Writing Vyx files is not built yet";
    return -1;
}
