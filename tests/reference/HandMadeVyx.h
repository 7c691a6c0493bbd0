#pragma once
// Small hand-made Vyx texts for the tests of the checks on the boolean
// check's output: polygons, records and CLIP windows.
#include <initializer_list>
#include <string>

#include "vyxlib/VyxModel.h"

inline std::string Polygon(std::initializer_list<VyxPoint> points)
{
    std::string text = "2DPG " + std::to_string(points.size()) + "\n";
    for (const VyxPoint& p : points) text += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return text;
}

inline std::string Square(double x0, double y0, double x1, double y1)
{
    return Polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

// An extruded record of the shapes; a record without EXTR when count < 0.
inline std::string Record(int id, const std::string& shapes, int count)
{
    std::string text = "GEOM\nID " + std::to_string(id) + "\nOBJECT 4\nLAYER 1\nNET 1\n";
    if (count >= 0) text += "EXTR " + std::to_string(count) + " 0 1\n";
    return text + shapes;
}

inline std::string Window(int number, std::initializer_list<VyxPoint> points)
{
    std::string text = "BOOL " + std::to_string(number) + " A Extraction " + std::to_string(number) + "\nCLIP " +
                       std::to_string(points.size()) + "\n";
    for (const VyxPoint& p : points) text += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return text;
}

// Crosses itself at (66.7, 66.7): a lobe to the right, wound as the whole
// is, and a smaller one to the left wound the other way, outside by the
// engine's rule once it orients the window.
inline std::string FigureEightWindow() { return Window(1, {{0, 0}, {200, 200}, {200, 0}, {0, 100}}); }
