#pragma once
// Charts beside a page's report: the resistance to current spreading and the
// service life against the count of grounders (wells on the pages of a field
// of wells), and against the spacing where the page offers a list of
// spacings, for the inputs of the report, with the report's design marked.
// Each point is the page's own calculation with that list item chosen;
// values the page refuses are left out.

#include <QWidget>

class QChartView;
class QLabel;
class TCalcPage;

class TChartPanel : public QWidget {
    Q_OBJECT
public:
    // Adds a panel to the page's column beside the report, brought up to date
    // whenever "Расчет" ends with its report shown; nullptr for no page.
    static TChartPanel* attach(TCalcPage* page);

    QChartView* countChart;    // against the count; hidden where the page shows no list of counts
    QChartView* spacingChart;  // against the spacing; hidden where the page has no list of spacings
    QLabel* noChart;           // says so where neither chart applies (QE in a trench)

private:
    explicit TChartPanel(QWidget* parent = nullptr);
    void showDesign(TCalcPage* page);
};
