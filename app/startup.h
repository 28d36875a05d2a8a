#pragma once
// Process-wide settings made once at program start.

#include <QString>

class QWidget;

// The application title.
QString applicationTitle();
// The program's version ("1.061216"), shown in the About box and under
// every page of a report.
QString programVersion();

// Makes "." the decimal separator of all number formatting and parsing,
// whatever the system's regional settings, and sets the application title.
void setupProcess();

// The data folder: "<executable folder>/Datas/", or the installed one
// (report::dataFolder).
QString dataFolder();

// Without its data folder the program shows no pictures, blank reference
// pages and no reports; it says so once, naming the folder it looked for,
// through the error box of `window` as soon as the event loop runs (after
// the window is shown). Nothing happens when the folder exists.
void reportMissingDataFolder(QWidget* window, const QString& folder);
