#pragma once
// The sections of a Vyx file, one function each, in the order the file holds
// them. WriteOutputFile calls them in this order; each writes its own lines.
class CPad;
class CPoint2D;
class CPolygon;
class CTranslator;
class CVyxOut;
class CVyxWriteState;

// Header, history, boolean entries, table names, wire models, boundaries.
void WriteVyxHeader(CVyxWriteState& state);
void WriteVyxHistory(CVyxWriteState& state);
void WriteVyxBooleans(CVyxWriteState& state);
void WriteVyxTableNames(CVyxWriteState& state);
void WriteVyxWireModels(CVyxWriteState& state);
void WriteVyxBoundaries(CVyxWriteState& state);

// GEOMETRIES, in record order.
void WriteNetShapeRecords(CVyxWriteState& state);
void WriteViaRecords(CVyxWriteState& state);
void WriteWireRecords(CVyxWriteState& state);
void WriteTraceRecords(CVyxWriteState& state);
void WriteDieRecord(CVyxWriteState& state);
void WriteBoardRecords(CVyxWriteState& state);
// Each also renumbers its two layers and appends them to the layer list.
void WriteSoldermaskRecords(CVyxWriteState& state);
void WriteSilkscreenRecords(CVyxWriteState& state);
void AppendComponentLayers(CVyxWriteState& state);
void WriteComponentRecords(CVyxWriteState& state);

// COMPONENTS, then the closing tables.
void WriteComponentEntries(CVyxWriteState& state);
void WriteVyxClosingTables(CVyxWriteState& state);

// The side file of net pin positions in microns.
void WritePinPositions(const CTranslator& translator, CVyxOut& out);

// Pieces every geometry record shares: "GEOM", "ID", "OBJECT", and the
// "EXTR" line of an extruded record.
void WriteRecordStart(CVyxOut& out, int id, int objectCode);
void WriteExtrusion(CVyxOut& out, int count, double from, double to);
// A pad's "EXTR" line and outline at a via or pin: once per polygon of its
// pin shape, or once without one when the shape does not exist.
void WritePadGeometry(CVyxWriteState& state, const CPad& pad, const CPoint2D& centre,
                      double rotation, bool mirror);

// The two shape forms: the outline form makes circles "2DCR"; the fuzz form
// first thins the stored polygon for good and never makes a circle.
void WriteOutlineForm(CVyxOut& out, const CPolygon& polygon);
void WriteFuzzForm(CVyxOut& out, CPolygon& polygon, double fuzz);
