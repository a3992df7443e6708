#include "ui/solve_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string_view>
#include <vector>

#include "exact/exact_decimal.hpp"
#include "numeric/errors.hpp"
#include "solve/solve_command.hpp"
#include "solve/solve_input.hpp"
#include "solve/solve_output.hpp"
#include "solve/solver.hpp"

namespace geomer {

namespace {

constexpr std::size_t kParts = 3;
constexpr const char* kSideNames[kParts] = {"a", "b", "c"};
constexpr const char* kAngleNames[kParts] = {"A", "B", "C"};

// The lines a solution shows, numbers to 15 digits in the separator:
//   a = 1,5
//   A = 30° = 0,523598775598299 рад
//   r = 0,448826257874699
QString SolutionText(const TSolution& s, std::string_view separator) {
    const auto number = [&](TQuantity q) { return ReportNumberText(s[q].text, separator); };
    const TQuantity sides[kParts] = {TQuantity::SideA, TQuantity::SideB, TQuantity::SideC};
    const TQuantity radians[kParts] = {TQuantity::AngleA, TQuantity::AngleB, TQuantity::AngleC};
    const TQuantity degrees[kParts] = {TQuantity::DegreesA, TQuantity::DegreesB, TQuantity::DegreesC};
    std::string text;
    for (std::size_t k = 0; k < kParts; ++k)
        text += std::string(kSideNames[k]) + " = " + number(sides[k]) + "\n";
    for (std::size_t k = 0; k < kParts; ++k) {
        text += std::string(kAngleNames[k]) + " = " + number(degrees[k]) + "° = " + number(radians[k]) +
                " рад\n";
    }
    text += "Периметр = " + number(TQuantity::Perimeter) + "\n";
    text += "Площадь = " + number(TQuantity::Area) + "\n";
    text += "r = " + number(TQuantity::Inradius) + "\n";
    text += "R = " + number(TQuantity::Circumradius);
    return QString::fromStdString(text);
}

QString Trimmed(const QLineEdit* edit) {
    return edit->text().trimmed();
}

}  // namespace

TSolveDialog::TSolveDialog(const TFormatSettings& format, QWidget* parent)
    : QDialog(parent), FFormat(format) {
    setObjectName(QStringLiteral("SolveDialog"));
    setWindowTitle(QStringLiteral("Решение треугольника"));
    auto* layout = new QVBoxLayout(this);

    auto* hint = new QLabel(QStringLiteral("Задайте три величины, среди них хотя бы одну сторону:"), this);
    layout->addWidget(hint);

    auto* fields = new QGridLayout;
    for (std::size_t k = 0; k < kParts; ++k) {
        const int column = static_cast<int>(k) * 2;
        auto* side = new QLineEdit(this);
        side->setObjectName(QStringLiteral("edSolveSide") + QChar::fromLatin1(*kAngleNames[k]));
        auto* sideLabel = new QLabel(QString::fromLatin1(kSideNames[k]), this);
        sideLabel->setBuddy(side);
        fields->addWidget(sideLabel, 0, column);
        fields->addWidget(side, 0, column + 1);
        FSideEdits[k] = side;

        auto* angle = new QLineEdit(this);
        angle->setObjectName(QStringLiteral("edSolveAngle") + QChar::fromLatin1(*kAngleNames[k]));
        auto* angleLabel = new QLabel(QString::fromLatin1(kAngleNames[k]), this);
        angleLabel->setBuddy(angle);
        fields->addWidget(angleLabel, 1, column);
        fields->addWidget(angle, 1, column + 1);
        FAngleEdits[k] = angle;
    }
    layout->addLayout(fields);

    auto* units = new QHBoxLayout;
    FDegrees = new QRadioButton(QStringLiteral("&Градусы"), this);
    FDegrees->setObjectName(QStringLiteral("rbtSolveDeg"));
    FDegrees->setToolTip(QStringLiteral("Также с минутами и секундами: 30°15'20\" или 30d15m20s"));
    FDegrees->setChecked(true);
    FRadians = new QRadioButton(QStringLiteral("Р&адианы"), this);
    FRadians->setObjectName(QStringLiteral("rbtSolveRad"));
    units->addWidget(new QLabel(QStringLiteral("Углы:"), this));
    units->addWidget(FDegrees);
    units->addWidget(FRadians);
    units->addStretch();
    auto* solve = new QPushButton(QStringLiteral("&Решить"), this);
    solve->setObjectName(QStringLiteral("btSolve"));
    solve->setDefault(true);
    units->addWidget(solve);
    layout->addLayout(units);

    FReason = new QLabel(this);
    FReason->setObjectName(QStringLiteral("lbSolveReason"));
    FReason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FReason->setWordWrap(true);
    FReason->hide();
    layout->addWidget(FReason);

    FResults = new QWidget(this);
    FResultsLayout = new QHBoxLayout(FResults);
    FResultsLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FResults, 1);

    connect(solve, &QPushButton::clicked, this, [this] { Solve(); });
}

void TSolveDialog::Solve() {
    ClearResults();
    const std::string& separator = FFormat.decimalSeparator;
    const TAngleUnit unit = FDegrees->isChecked() ? TAngleUnit::Degrees : TAngleUnit::Radians;

    // The filled fields read exactly; each text is checked here, so that the
    // reason names the field.
    TSolveInput input;
    input.unit = unit;
    std::size_t given = 0;
    bool anySide = false;
    for (std::size_t k = 0; k < kParts; ++k) {
        const QString text = Trimmed(FSideEdits[k]);
        if (text.isEmpty()) continue;
        anySide = true;
        ++given;
        try {
            input.sides[k] = ReadExactDecimal(text.toStdString(), separator);
        } catch (const EConvertError&) {
            ShowReason(QStringLiteral("Некорректно задана сторона ") + QString::fromLatin1(kSideNames[k]));
            return;
        }
    }
    for (std::size_t k = 0; k < kParts; ++k) {
        const QString text = Trimmed(FAngleEdits[k]);
        if (text.isEmpty()) continue;
        ++given;
        try {
            input.angles[k] = ReadAngle(text.toStdString(), unit, separator);
        } catch (const EConvertError&) {
            ShowReason(QStringLiteral("Некорректно задан угол ") + QString::fromLatin1(kAngleNames[k]));
            return;
        }
    }
    if (given != kParts) {
        ShowReason(QStringLiteral("Задайте ровно три величины (задано: %1)").arg(given));
        return;
    }
    if (!anySide) {
        ShowReason(QStringLiteral("Среди трёх величин должна быть хотя бы одна сторона"));
        return;
    }

    const TSolveRun run = RunSolveCommand(input, {});
    switch (run.stage) {
        case TSolveStage::Fault: std::rethrow_exception(run.fault);
        case TSolveStage::NoTriangle: ShowReason(QString::fromStdString(run.message)); return;
        case TSolveStage::Solved: ShowSolutions(run.solutions); return;
    }
}

void TSolveDialog::ShowReason(const QString& reason) {
    FReason->setText(reason);
    FReason->show();
}

void TSolveDialog::ShowSolutions(const std::vector<TSolution>& solutions) {
    const std::string separator = FFormat.decimalSeparator;
    for (std::size_t n = 0; n < solutions.size(); ++n) {
        const TSolution& s = solutions[n];
        const QString number = QString::number(n + 1);
        auto* box = new QGroupBox(QStringLiteral("Решение ") + number, FResults);
        box->setObjectName(QStringLiteral("gbSolution") + number);
        auto* boxLayout = new QVBoxLayout(box);

        auto* text = new QPlainTextEdit(box);
        text->setObjectName(QStringLiteral("mmSolution") + number);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setPlainText(SolutionText(s, separator));
        boxLayout->addWidget(text);

        auto* build = new QPushButton(QStringLiteral("Построить"), box);
        build->setObjectName(QStringLiteral("btBuild") + number);
        build->setToolTip(QStringLiteral("Стороны этого решения — на страницу «По сторонам», и расчет"));
        const std::array<std::string, 3> sides = {ShortestDoubleText(s[TQuantity::SideA].nearest, separator),
                                                  ShortestDoubleText(s[TQuantity::SideB].nearest, separator),
                                                  ShortestDoubleText(s[TQuantity::SideC].nearest, separator)};
        connect(build, &QPushButton::clicked, this, [this, sides] {
            if (OnBuild) OnBuild(sides);
        });
        boxLayout->addWidget(build);
        FResultsLayout->addWidget(box);
    }
}

void TSolveDialog::ClearResults() {
    FReason->clear();
    FReason->hide();
    while (QLayoutItem* item = FResultsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace geomer
