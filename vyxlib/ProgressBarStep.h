#pragma once
// Moves a progress control of the caller's window; the only piece of the
// library that touches the window system.
class CProgressCtrl;

void MoveProgressBar(CProgressCtrl* bar, int percent);
