#pragma once
// One layer of the stack-up, or one of the extra layers (via, die, masks,
// component layers). Its creator sets the numbers; until then they hold the
// plain values below, which the auxiliary mask layers rely on.
#include "translator/CStr.h"

// Layer type codes.
constexpr int kLayerMetal = 1;
constexpr int kLayerWireBond = 2;
constexpr int kLayerDielectric = 3;
constexpr int kLayerSoldermaskTop = 4;
constexpr int kLayerSoldermaskBottom = 5;
constexpr int kLayerSilkscreenTop = 6;
constexpr int kLayerSilkscreenBottom = 7;
constexpr int kLayerVia = 8;
constexpr int kLayerDieOrComponent = 9;

class CLayer {
public:
    CLayer() = default;

    int number = 0;
    CStr name;
    int type = kLayerMetal;
    double thickness = 0.0;
    CStr material;
    int colour = 0xFFFFFF;  // 0xRRGGBB
    int alpha = 255;
};
