#pragma once
// Builds the calculation page of a model code of the page table.

#include <QString>

class QWidget;
class TCalcPage;

// The page of `code`, or nullptr for a model whose page is not built.
TCalcPage* createPage(const QString& code, QWidget* parent = nullptr);
