#pragma once
#include <QObject>

class TestLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void valueList_data();
    void valueList();
    void spacingList_data();
    void spacingList();
    void countList_data();
    void countList();
    void fixedLists();
};

class TestCurrent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void qfcBoundaries_data();
    void qfcBoundaries();
    void labelsAndDefaults_data();
    void labelsAndDefaults();
    void messages();
};
