#include "ui/solve_dialog.hpp"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/input_helpers.hpp"
#include "exact/exact_decimal.hpp"
#include "numeric/errors.hpp"
#include "solve/solve_command.hpp"
#include "solve/solve_input.hpp"
#include "solve/solve_output.hpp"
#include "solve/solve_working.hpp"
#include "solve/solver.hpp"
#include "ui/angle_switch.hpp"
#include "widgets/guard.hpp"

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

// A solution's box as large as its lines: every line whole, no scrolling.
void FitToText(QPlainTextEdit* text) {
    // Room for the caret after the longest line, the layout's own margins
    // and the rounding of glyph advances and line heights.
    constexpr int kSlack = 16;
    const QFontMetrics metrics(text->font());
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int margins =
            2 * (text->frameWidth() + static_cast<int>(std::ceil(text->document()->documentMargin())));
    text->setMinimumSize(width + margins + kSlack,
                         static_cast<int>(lines.size()) * metrics.lineSpacing() + margins + kSlack);
}

// An angle of the solver's fields in the other unit, written as the main
// window's unit switch writes it; degrees with minutes and seconds are taken
// as the degrees they make.  Under a comma separator:
//   "90", to radians      -> "1,5707963267949"
//   "30°30'", to radians  -> "0,532325421858271" (as "30,5" would give)
//   "", either way        -> nothing
//   "30d", to degrees     -> EConvertError (minutes are for degrees only)
std::optional<std::string> SolverAngleText(const std::string& text, TAngleUnit to,
                                           const TFormatSettings& format) {
    const std::string trimmed = QString::fromStdString(text).trimmed().toStdString();
    if (trimmed.empty()) return std::nullopt;
    try {
        return ConvertAngleText(trimmed, to, format);
    } catch (const EConvertError&) {
        if (to == TAngleUnit::Degrees) throw;
    }
    const mpq_class degrees = ReadAngle(trimmed, TAngleUnit::Degrees, format.decimalSeparator);
    return ConvertAngleText(FloatToStr(static_cast<long double>(degrees.get_d()), format), to, format);
}

}  // namespace

TSolveDialog::TSolveDialog(const TFormatSettings& format, QWidget* parent)
    : QDialog(parent), FFormat(format) {
    setObjectName(QStringLiteral("SolveDialog"));
    setWindowTitle(QStringLiteral("Решение треугольника"));
    auto* layout = new QVBoxLayout(this);

    auto* hint = new QLabel(QStringLiteral("Задайте три величины, среди них хотя бы одну сторону:"), this);
    layout->addWidget(hint);

    // Sides in the first row, angles in the second; made in that order, so
    // that Tab goes a, b, c, A, B, C.
    auto* fields = new QGridLayout;
    const auto addField = [&](const char* name, const char* objectName, int row, std::size_t k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(objectName) + QChar::fromLatin1(*kAngleNames[k]));
        auto* label = new QLabel(QString::fromLatin1(name), this);
        label->setBuddy(edit);
        const int column = static_cast<int>(k) * 2;
        fields->addWidget(label, row, column);
        fields->addWidget(edit, row, column + 1);
        return edit;
    };
    for (std::size_t k = 0; k < kParts; ++k) FSideEdits[k] = addField(kSideNames[k], "edSolveSide", 0, k);
    for (std::size_t k = 0; k < kParts; ++k) FAngleEdits[k] = addField(kAngleNames[k], "edSolveAngle", 1, k);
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

    FAngleSwitch = new TAngleSwitch({FAngleEdits.begin(), FAngleEdits.end()}, this);
    connect(solve, &QPushButton::clicked, this, [this] { Guard([&] { Solve(); }); });
    for (QLineEdit* edit : FSideEdits)
        connect(edit, &QLineEdit::textChanged, this, [this] { Guard([&] { ClearResults(); }); });
    for (QLineEdit* edit : FAngleEdits)
        connect(edit, &QLineEdit::textChanged, this, [this] { Guard([&] { ClearResults(); }); });
    connect(FDegrees, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchUnit(TAngleUnit::Degrees); });
    });
    connect(FRadians, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchUnit(TAngleUnit::Radians); });
    });
}

void TSolveDialog::SwitchUnit(TAngleUnit to) {
    ClearResults();
    const auto convert = [&](const std::string& text) { return SolverAngleText(text, to, FFormat); };
    const std::vector<QLineEdit*> failed = FAngleSwitch->Switch(convert);
    if (failed.empty()) return;
    const auto at = std::find(FAngleEdits.begin(), FAngleEdits.end(), failed.front());
    ShowReason(QStringLiteral("Некорректно задан угол ") +
               QString::fromLatin1(kAngleNames[static_cast<std::size_t>(at - FAngleEdits.begin())]));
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
        case TSolveStage::Solved: ShowSolutions(input, run.solutions); return;
    }
}

void TSolveDialog::ShowReason(const QString& reason) {
    FReason->setText(reason);
    FReason->show();
    FitContent();
}

void TSolveDialog::FitContent() {
    layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

namespace {

// The working of one solution: the case and the law, then each found value's
// chain, as the report of geomer-calc solve --steps writes them.
//   "Ход решения:", "Даны три стороны: углы по теореме косинусов",
//   "   cos A = (b² + c² − a²) / (2·b·c) = (4² + 5² − 3²) / (2·4·5) = 0,8", ...
QString SolutionWorking(const TSolveInput& input, const std::vector<TSolution>& solutions, std::size_t n,
                        std::string_view separator) {
    constexpr std::size_t kDroppedIndent = 2;
    const TReadingAids aids{true, false, kPlacesAsIs};
    TSolveOutcome outcome;
    outcome.solutions = solutions;
    std::string text = "\n\nХод решения:";
    const auto add = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const std::size_t start = std::min(line.find_first_not_of(' '), kDroppedIndent);
            text += '\n';
            text.append(line, start);
        }
    };
    add(SolveCaseLines(input, outcome, separator, aids));
    for (std::size_t q = 0; q < kQuantityCount; ++q)
        add(SolveValueWorking(input, solutions[n], static_cast<TQuantity>(q), separator, aids));
    return QString::fromStdString(text);
}

}  // namespace

void TSolveDialog::ShowSolutions(const TSolveInput& input, const std::vector<TSolution>& solutions) {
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
        text->setPlainText(SolutionText(s, separator) +
                           (FSteps ? SolutionWorking(input, solutions, n, separator) : QString()));
        // Sized to show every line whole: no scroll bars.
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FitToText(text);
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
    FitContent();
}

void TSolveDialog::ClearResults() {
    if (FReason->isHidden() && FResultsLayout->count() == 0) return;
    FReason->clear();
    FReason->hide();
    while (QLayoutItem* item = FResultsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FitContent();
}

}  // namespace geomer
