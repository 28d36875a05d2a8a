#pragma once
// Process-wide settings made once at program start.

#include <QString>

// The application title.
QString applicationTitle();

// Makes "." the decimal separator of all number formatting and parsing,
// whatever the system's regional settings, and sets the application title.
void setupProcess();
