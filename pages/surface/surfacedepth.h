#pragma once
// The depth list every surface page refills when its placement changes.

class QComboBox;
class QLabel;

// Fills `list` with the depths of a placement (boreholes 2.0 … 4.0 m, a
// trench 1.0 … 3.0 m, by 0.5 m; the first selected) and words `label` for it.
void fillSurfaceDepth(QComboBox* list, QLabel* label, int placement);
