#include "reference/Judge.h"

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "reference/GeosShapes.h"
#include "reference/ReportText.h"
#include "reference/ShapeChecks.h"
#include "reference/WindingRegion.h"
#include "vyxlib/BooleanCheck.h"

namespace {

// The engine rounds every point to its grid and snaps by less than three
// steps (the library's clearance); four leave room for the written digits.
constexpr double kToleranceSteps = 4.0;
constexpr double kAreaSlack = 1e-6;
constexpr size_t kMostReported = 5;
constexpr double kMostSamples = 500;

std::string Number(double value) { return ::Number(value, 6); }

std::string_view RecordId(const VyxRecord& record)
{
    for (size_t i = 0; i < record.head.size(); ++i)
        if (record.head[i].substr(0, 3) == "ID ") return record.head[i].substr(3);
    return {};
}

// The checked model's records by ID; where IDs repeat (or are missing), the
// n-th input record of an ID goes with the n-th checked one.
class RecordsById {
public:
    explicit RecordsById(const VyxModel& checked) : checked_(checked)
    {
        for (size_t r = 0; r < checked.records.size(); ++r) byId_[RecordId(checked.records[r])].push_back(r);
    }
    const VyxRecord* Next(std::string_view id)
    {
        const auto found = byId_.find(id);
        const size_t n = taken_[id]++;
        return found == byId_.end() || n >= found->second.size() ? nullptr : &checked_.records[found->second[n]];
    }

private:
    const VyxModel& checked_;
    std::map<std::string_view, std::vector<size_t>> byId_;
    std::map<std::string_view, size_t> taken_;
};

bool Finite(PointSpan ring)
{
    for (const VyxPoint& p : ring)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// The input record's polygons as areas; false when the judge leaves the
// record out: it has a circle or a path, or a ring that GEOS cannot take as
// it is (crossing or touching itself, as a ring around a hole through a slit does).
bool InputAreas(const GeosContext& geos, const VyxRecord& record, std::vector<GeosGeometry>& areas)
{
    std::vector<VyxPoint> scratch;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind != VyxShape::Polygon) return false;
        const PointSpan ring = ShapePoints(shape, scratch);
        if (ring.size() < 3) continue;  // no area, as the engine sees it too
        if (!Finite(ring)) return false;
        GeosGeometry area = RingPolygon(geos, ring);
        if (!area || !IsValid(geos, *area)) return false;
        areas.push_back(std::move(area));
    }
    return true;
}

// What the check left in the record: each polygon by the winding of its
// ring, so that a ring reaching a hole through a slit covers what it means to.
GeosGeometry OutputArea(const GeosContext& geos, const VyxRecord* record)
{
    std::vector<GeosGeometry> areas;
    std::vector<VyxPoint> scratch;
    if (record)
        for (const VyxShape& shape : record->shapes)
            if (shape.kind == VyxShape::Polygon)
                areas.push_back(WindingRegion(geos, ShapePoints(shape, scratch), WindingRule::NonZero));
    return UnionOf(geos, std::move(areas));
}

class Judge {
public:
    Judge(const GeosContext& geos, const VyxModel& input, JudgeCounts& counts)
        : geos_(geos), counts_(counts), reach_(kToleranceSteps / CheckGridScale(input))
    {
        bool anyWindow = false;
        for (const VyxBoolEntry& entry : input.booleans) anyWindow = anyWindow || entry.kind == VyxBoolEntry::Window;
        if (!anyWindow) return;
        region_ = WindowsRegion(geos, input, counts.windows);
        // The windows grown by the reach: an edge of the output that leaves
        // this leaves the windows by more than the reach somewhere along it,
        // wherever its corners lie. GEOS's round joins lie inside the true
        // grown region, so the test errs towards a finding.
        if (region_) grown_ = Grown(geos, *region_, reach_);
        failed_ = !region_ || !grown_;
    }
    bool Failed() const { return failed_; }

    // The record's findings, appended; false when the record is left out.
    bool Record(const std::string& name, const VyxRecord& in, const VyxRecord* out, std::vector<std::string>& found)
    {
        std::vector<GeosGeometry> areas;
        if (!InputAreas(geos_, in, areas)) return false;
        GeosGeometry united = UnionOf(geos_, std::move(areas));
        const GeosGeometry expected =
            united && region_ ? Overlaid(geos_, *united, *region_, Overlay::Intersection) : std::move(united);
        const GeosGeometry actual = OutputArea(geos_, out);
        if (!expected || !actual) {
            found.push_back(name + ": GEOS failed: " + geos_.LastError());
            return true;
        }
        const double expectedArea = Area(geos_, *expected), actualArea = Area(geos_, *actual);
        counts_.areaJudged += expectedArea;
        const double tolerance =
            kAreaSlack + std::fmax(Length(geos_, *expected), Length(geos_, *actual)) * reach_;
        const std::string limit = " (tolerance " + Number(tolerance) + ")";
        if (expectedArea > tolerance && (!out || out->shapes.empty() || IsEmpty(geos_, *actual))) {
            found.push_back(name + ": lost: its input clipped to the windows covers " + Number(expectedArea) + limit +
                            ", but the check left " +
                            (!out ? "no record of its ID" : out->dropped ? "it dropped and empty" : "it empty"));
            return true;
        }
        Outside(name, *actual, found);
        const GeosGeometry differing = Overlaid(geos_, *expected, *actual, Overlay::SymDifference);
        const double differ = differing ? Area(geos_, *differing) : 0.0;
        VyxPoint at;
        if (!differing)
            found.push_back(name + ": GEOS failed: " + geos_.LastError());
        else if (differ > tolerance)
            found.push_back(name + ": the output covers " + Number(actualArea) + " where its input clipped to the " +
                            "windows covers " + Number(expectedArea) + "; they differ over " + Number(differ) + limit +
                            (PointOn(geos_, *differing, at) ? ", e.g. at " + PointText(at) : std::string()));
        return true;
    }

private:
    // Whether the output reaches farther than the reach outside the
    // windows: by area (a part of it lies beyond), or by edges (a sliver
    // too thin to have area); a hair beyond either is rounding.
    void Outside(const std::string& name, const GEOSGeometry& actual, std::vector<std::string>& found)
    {
        if (!grown_ || IsEmpty(geos_, actual)) return;
        const GeosGeometry beyond = Overlaid(geos_, actual, *grown_, Overlay::Difference);
        const GeosGeometry edges = Boundary(geos_, actual);
        const GeosGeometry edgesBeyond = edges ? Overlaid(geos_, *edges, *grown_, Overlay::Difference) : nullptr;
        if (!beyond || !edgesBeyond) {
            found.push_back(name + ": GEOS failed: " + geos_.LastError());
            return;
        }
        const double area = Area(geos_, *beyond), length = Length(geos_, *edgesBeyond);
        const double hair = reach_ / kToleranceSteps / 10;
        if (area <= hair * hair && length <= hair) return;
        // Sampled so that a long edge far outside costs a few hundred points, not millions.
        const GEOSGeometry& part = length > hair ? *edgesBeyond : *beyond;
        const double spacing = std::fmax(reach_, Length(geos_, part) / kMostSamples);
        VyxPoint at;
        double distance = 0.0;
        const std::string where = FarthestPoint(geos_, part, *region_, spacing, at, distance)
                                      ? ", farthest at " + PointText(at) + ", " + Number(distance) + " from them"
                                      : std::string();
        found.push_back(name + ": the output lies outside the windows by more than " + Number(reach_) +
                        " (area " + Number(area) + ", edges " + Number(length) + " long)" + where);
    }

    const GeosContext& geos_;
    JudgeCounts& counts_;
    double reach_;
    GeosGeometry region_;  // null without windows: nothing is clipped
    GeosGeometry grown_;
    bool failed_ = false;
};

}  // namespace

std::string JudgeChecked(const VyxModel& input, const VyxModel& checked, JudgeCounts* counts)
{
    JudgeCounts own;
    JudgeCounts& tally = counts ? *counts : own;
    const GeosContext geos;
    Judge judge(geos, input, tally);
    if (judge.Failed()) {
        ++tally.findings;
        return "the windows: GEOS failed: " + geos.LastError();
    }
    RecordsById outputs(checked);
    std::vector<std::string> found;
    for (size_t r = 0; r < input.records.size(); ++r) {
        const VyxRecord& record = input.records[r];
        const VyxRecord* out = outputs.Next(RecordId(record));
        if (!record.extruded) continue;  // the check leaves it as it is
        if (!judge.Record(RecordName(input, r), record, out, found)) {
            ++tally.recordsLeftOut;
            continue;
        }
        ++tally.recordsJudged;
        if (out && out->dropped && !out->shapes.empty()) ++tally.recordsDroppedByNets;
    }
    tally.findings += found.size();
    std::string text;
    for (size_t i = 0; i < found.size() && i < kMostReported; ++i) text += (i ? "\n" : "") + found[i];
    if (found.size() > kMostReported)
        text += "\nand " + std::to_string(found.size() - kMostReported) + " findings more";
    return text;
}
