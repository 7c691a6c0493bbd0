#pragma once
// Progress of the reader and the writer goes to the progress-display record
// with "-silent" and "-tcpinfo:", to the local dialog with neither, and
// nowhere with only one of the two.
class CTranslator;

void ReportPhaseStart(const CTranslator& translator, const char* text);
void ReportPercent(const CTranslator& translator, unsigned int percent);
