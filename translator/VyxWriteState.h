#pragma once
// What the sections of one Vyx file share while it is written: the output,
// the z-stack, the stacking sign, the object counter and the progress total.
#include <string>
#include <unordered_set>
#include <vector>

class CTranslator;

// Layer numbers come from the input unchecked; the numbers the writer derives
// from them wrap around as 32-bit ints instead of overflowing.
inline int LayerNumberSum(long long a, long long b)
{
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(a + b)));
}
class CVyxOut;

class CVyxWriteState {
public:
    // Builds the z-stack from the layers as they stand now (B = their count).
    CVyxWriteState(CTranslator& translator, CVyxOut& out);

    CTranslator& db;
    CVyxOut& out;
    int layerCount = 0;    // B: fixed for the whole file, also after layers are appended
    double sign = 1.0;     // s: +1 top-down, -1 bottom-up
    int counter = 0;       // the object counter
    int progressTotal = 0; // T
    std::unordered_set<std::string> boardLayerNames;
    int componentTopLayer = 0;     // numbers of the two layers appended for
    int componentBottomLayer = 0;  // the component bodies

    // z[index], with the index clamped into 0..B so that a layer number the
    // stack-up does not know can never read outside the stack.
    double Z(int index) const;
    // z[n-1], the face layer n starts from.
    double ZBefore(int layer) const;
    // The z range of layer n: z[n-1] and z[n], smaller first.
    void LayerRange(int layer, double& low, double& high) const;
    // Steps the counter and gives the new object's ID.
    int NextId();
    // Reports the counter against T, only when the whole percent changes.
    void ProgressStep();
    // The percent that counter and T stand for (100 when T is 0).
    static unsigned int PercentOf(int counter, int total);

private:
    std::vector<double> z_;
    unsigned int lastPercent_ = 0;
};
