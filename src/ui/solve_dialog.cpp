#include "ui/solve_dialog.hpp"

#include <QComboBox>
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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/input_helpers.hpp"
#include "numeric/errors.hpp"
#include "solve/solve_command.hpp"
#include "solve/solve_input.hpp"
#include "solve/solve_output.hpp"
#include "solve/solve_working.hpp"
#include "solve/solver.hpp"
#include "ui/angle_switch.hpp"
#include "widgets/guard.hpp"
#include "widgets/screen_fit.hpp"

namespace geomer {

namespace {

constexpr std::size_t kParts = 3;
// How many elements fix a triangle.
constexpr std::size_t kGivenCount = 3;
constexpr const char* kAngleNames[kParts] = {"A", "B", "C"};

// A field of the window: the element it gives, its object name, what the
// window says when its text is no value, and what the element is.
struct TElementField {
    TElement element;
    const char* objectName;
    const char* invalid;
    const char* what;
};

// Every element, group by group, in the order of the fields.
constexpr TElementField kElementFields[kElementCount] = {
        {TElement::SideA, "edSolveSideA", "Некорректно задана сторона a", "Сторона a = BC"},
        {TElement::SideB, "edSolveSideB", "Некорректно задана сторона b", "Сторона b = AC"},
        {TElement::SideC, "edSolveSideC", "Некорректно задана сторона c", "Сторона c = AB"},
        {TElement::AngleA, "edSolveAngleA", "Некорректно задан угол A", "Угол A при вершине A"},
        {TElement::AngleB, "edSolveAngleB", "Некорректно задан угол B", "Угол B при вершине B"},
        {TElement::AngleC, "edSolveAngleC", "Некорректно задан угол C", "Угол C при вершине C"},
        {TElement::AltitudeA, "edSolveAltitudeA", "Некорректно задана высота ha",
         "Высота ha, проведённая к стороне a"},
        {TElement::AltitudeB, "edSolveAltitudeB", "Некорректно задана высота hb",
         "Высота hb, проведённая к стороне b"},
        {TElement::AltitudeC, "edSolveAltitudeC", "Некорректно задана высота hc",
         "Высота hc, проведённая к стороне c"},
        {TElement::MedianA, "edSolveMedianA", "Некорректно задана медиана ma",
         "Медиана ma, проведённая к стороне a"},
        {TElement::MedianB, "edSolveMedianB", "Некорректно задана медиана mb",
         "Медиана mb, проведённая к стороне b"},
        {TElement::MedianC, "edSolveMedianC", "Некорректно задана медиана mc",
         "Медиана mc, проведённая к стороне c"},
        {TElement::BisectorA, "edSolveBisectorA", "Некорректно задана биссектриса la",
         "Биссектриса la угла A"},
        {TElement::BisectorB, "edSolveBisectorB", "Некорректно задана биссектриса lb",
         "Биссектриса lb угла B"},
        {TElement::BisectorC, "edSolveBisectorC", "Некорректно задана биссектриса lc",
         "Биссектриса lc угла C"},
        {TElement::Circumradius, "edSolveCircumradius", "Некорректно задан радиус R",
         "Радиус R описанной окружности"},
        {TElement::Inradius, "edSolveInradius", "Некорректно задан радиус r",
         "Радиус r вписанной окружности"},
        {TElement::Area, "edSolveArea", "Некорректно задана площадь S", "Площадь S"},
        {TElement::Perimeter, "edSolvePerimeter", "Некорректно задан периметр P", "Периметр P"},
};

// The groups of the fields: a title and a run of the elements.  The first
// five stand side by side, a title over each, one element a row (a, A, ha,
// ma, la in the first); the last is the row under them, its title first.
struct TGroup {
    const char* title;
    TElement first;
    std::size_t count;
};
constexpr TGroup kGroups[] = {
        {"Стороны", TElement::SideA, 3},         {"Углы", TElement::AngleA, 3},
        {"Высоты", TElement::AltitudeA, 3},      {"Медианы", TElement::MedianA, 3},
        {"Биссектрисы", TElement::BisectorA, 3}, {"Радиусы, площадь и периметр", TElement::Circumradius, 4},
};
constexpr std::size_t kSideBySideGroups = 5;

// The ways an angle is given, in the order of its selector.
constexpr TAngleForm kAngleForms[] = {TAngleForm::Angle, TAngleForm::Sine, TAngleForm::Cosine,
                                      TAngleForm::Tangent, TAngleForm::Cotangent};

// The selector's item of an angle's form: the reader's NAME with a blank
// before the angle's letter.
//   (AngleA, Angle) -> "A"        (AngleB, Sine) -> "sin B"
//   (AngleC, Cotangent) -> "ctg C"
QString FormItemText(TElement angle, TAngleForm form) {
    const std::string name = GivenName(angle, form);
    if (form == TAngleForm::Angle) return QString::fromStdString(name);
    return QString::fromStdString(name.substr(0, name.size() - 1) + " " + name.back());
}

// The element of a quantity, as the fields and the list of common elements
// name it; none for an angle in radians, which is the same element as in
// degrees.
std::optional<TElement> ElementOf(TQuantity q) {
    switch (q) {
        case TQuantity::SideA: return TElement::SideA;
        case TQuantity::SideB: return TElement::SideB;
        case TQuantity::SideC: return TElement::SideC;
        case TQuantity::AngleA:
        case TQuantity::AngleB:
        case TQuantity::AngleC: return std::nullopt;
        case TQuantity::DegreesA: return TElement::AngleA;
        case TQuantity::DegreesB: return TElement::AngleB;
        case TQuantity::DegreesC: return TElement::AngleC;
        case TQuantity::Perimeter: return TElement::Perimeter;
        case TQuantity::Area: return TElement::Area;
        case TQuantity::Inradius: return TElement::Inradius;
        case TQuantity::Circumradius: return TElement::Circumradius;
        case TQuantity::AltitudeA: return TElement::AltitudeA;
        case TQuantity::AltitudeB: return TElement::AltitudeB;
        case TQuantity::AltitudeC: return TElement::AltitudeC;
        case TQuantity::MedianA: return TElement::MedianA;
        case TQuantity::MedianB: return TElement::MedianB;
        case TQuantity::MedianC: return TElement::MedianC;
        case TQuantity::BisectorA: return TElement::BisectorA;
        case TQuantity::BisectorB: return TElement::BisectorB;
        case TQuantity::BisectorC: return TElement::BisectorC;
    }
    return std::nullopt;
}

// The line under the solutions that names the elements not given that are
// the same in each: "Общие для всех решений: hc, R", or "…: нет".
QString CommonText(const std::vector<TQuantity>& common) {
    QString names;
    for (const TQuantity q : common) {
        const std::optional<TElement> element = ElementOf(q);
        if (!element) continue;
        if (!names.isEmpty()) names += QStringLiteral(", ");
        names += QString::fromUtf8(ElementName(*element));
    }
    return QStringLiteral("Общие для всех решений: ") + (names.isEmpty() ? QStringLiteral("нет") : names);
}

// The lines a solution shows, numbers to 15 digits in the separator:
//   a = 1,5
//   A = 30° = 0,523598775598299 рад
//   ha = 1,33333333333333          (hb, hc, ma … lc after it)
//   Периметр = 6,35008479631877
//   r = 0,448826257874699
QString SolutionText(const TSolution& s, std::string_view separator) {
    const auto number = [&](TQuantity q) { return ReportNumberText(s[q].text, separator); };
    const auto name = [](TQuantity q) { return std::string(ElementName(*ElementOf(q))); };
    const auto quantity = [](TQuantity first, std::size_t k) {
        return static_cast<TQuantity>(static_cast<std::size_t>(first) + k);
    };
    std::string text;
    for (std::size_t k = 0; k < kParts; ++k) {
        const TQuantity side = quantity(TQuantity::SideA, k);
        text += name(side) + " = " + number(side) + "\n";
    }
    for (std::size_t k = 0; k < kParts; ++k) {
        const TQuantity degrees = quantity(TQuantity::DegreesA, k);
        text += name(degrees) + " = " + number(degrees) + "° = " + number(quantity(TQuantity::AngleA, k)) +
                " рад\n";
    }
    for (const TQuantity first : {TQuantity::AltitudeA, TQuantity::MedianA, TQuantity::BisectorA}) {
        for (std::size_t k = 0; k < kParts; ++k) {
            const TQuantity q = quantity(first, k);
            text += name(q) + " = " + number(q) + "\n";
        }
    }
    text += "Периметр = " + number(TQuantity::Perimeter) + "\n";
    text += "Площадь = " + number(TQuantity::Area) + "\n";
    text += "r = " + number(TQuantity::Inradius) + "\n";
    text += "R = " + number(TQuantity::Circumradius);
    return QString::fromStdString(text);
}

// A solution's box as large as its lines: every line whole, no scrolling,
// and as high as they are.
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
    text->setMinimumWidth(width + margins + kSlack);
    text->setFixedHeight(static_cast<int>(lines.size()) * metrics.lineSpacing() + margins + kSlack);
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
    // A plain number takes the direct way. Only when that fails, and the old unit was degrees, is
    // the text tried again as degrees with minutes and seconds.
    try {
        return ConvertAngleText(trimmed, to, format);
    } catch (const EConvertError&) {
        if (to == TAngleUnit::Degrees) throw;
    }
    // 30°30' is read as the exact fraction 61/2, becomes the double 30.5, is written in the
    // window's format as "30,5" and then converted like a typed number. Text that ReadAngle
    // refuses too leaves as its exception.
    const mpq_class degrees = ReadAngle(trimmed, TAngleUnit::Degrees, format.decimalSeparator);
    return ConvertAngleText(FloatToStr(static_cast<long double>(degrees.get_d()), format), to, format);
}

bool IsFilled(const QLineEdit* edit) {
    return !edit->text().trimmed().isEmpty();
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): builds the window: the fields, their groups and their signals one after the other
TSolveDialog::TSolveDialog(const TFormatSettings& format, QWidget* parent)
    : QDialog(parent), FFormat(format) {
    setObjectName(QStringLiteral("SolveDialog"));
    setWindowTitle(QStringLiteral("Решение треугольника"));
    auto* layout = new QVBoxLayout(this);

    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("lbSolveHint"));
    layout->addWidget(FHint);

    // The fields are made group by group, the selectors of the angles'
    // forms after the angles, so that Tab goes a, b, c, A, B, C.
    auto* fields = new QGridLayout;
    auto* lastRow = new QHBoxLayout;
    const QFontMetrics metrics(font());
    // Room for a short decimal; the grid gives the fields what is left.
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("0,000000000"));
    const auto title = [&](const TGroup& group, const char* end) {
        return new QLabel(
                QStringLiteral("<b>%1</b>%2").arg(QString::fromUtf8(group.title), QString::fromLatin1(end)),
                this);
    };
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        const TGroup& group = kGroups[g];
        const bool sideBySide = g < kSideBySideGroups;
        const int column = 2 * static_cast<int>(g);
        if (sideBySide)
            fields->addWidget(title(group, ""), 0, column, 1, 2);
        else
            lastRow->addWidget(title(group, ":"));
        const bool angles = group.first == TElement::AngleA;
        std::vector<std::size_t> angleFields;
        for (std::size_t i = 0; i < group.count; ++i) {
            const std::size_t e = static_cast<std::size_t>(group.first) + i;
            const TElementField& element = kElementFields[e];
            TField field;
            field.element = e;
            field.edit = new QLineEdit(this);
            field.edit->setObjectName(QString::fromLatin1(element.objectName));
            field.edit->setMinimumWidth(fieldWidth);
            field.edit->setToolTip(QString::fromUtf8(element.what));
            field.edit->setAccessibleName(QString::fromUtf8(element.what));
            const int row = 1 + static_cast<int>(i);
            if (angles) {
                FAngleEdits[i] = field.edit;
                angleFields.push_back(FFields.size());
            } else {
                auto* label = new QLabel(QString::fromUtf8(ElementName(element.element)), this);
                label->setBuddy(field.edit);
                field.label = label;
                if (sideBySide)
                    fields->addWidget(label, row, column);
                else
                    lastRow->addWidget(label);
            }
            if (sideBySide)
                fields->addWidget(field.edit, row, column + 1);
            else
                lastRow->addWidget(field.edit, 1);
            FFields.push_back(field);
        }
        for (std::size_t i = 0; i < angleFields.size(); ++i) {
            TField& field = FFields[angleFields[i]];
            auto* form = new QComboBox(this);
            form->setObjectName(QStringLiteral("cbSolveForm") + QString::fromLatin1(kAngleNames[i]));
            for (const TAngleForm angleForm : kAngleForms)
                form->addItem(FormItemText(kElementFields[field.element].element, angleForm));
            form->setToolTip(
                    QStringLiteral("Угол %1 задан самим углом или его синусом, косинусом, тангенсом, "
                                   "котангенсом")
                            .arg(QString::fromLatin1(kAngleNames[i])));
            form->setAccessibleName(QStringLiteral("Как задан угол ") + QString::fromLatin1(kAngleNames[i]));
            field.form = form;
            field.label = form;
            fields->addWidget(form, 1 + static_cast<int>(i), column);
        }
    }
    for (int column = 1; column < 2 * static_cast<int>(kSideBySideGroups); column += 2)
        fields->setColumnStretch(column, 1);
    fields->addLayout(lastRow, 1 + static_cast<int>(kParts), 0, 1, 2 * static_cast<int>(kSideBySideGroups));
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
    auto* close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setObjectName(QStringLiteral("btSolveClose"));
    close->setAutoDefault(false);
    units->addWidget(close);
    layout->addLayout(units);

    FReason = new QLabel(this);
    FReason->setObjectName(QStringLiteral("lbSolveReason"));
    FReason->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FReason->setWordWrap(true);
    FReason->hide();
    layout->addWidget(FReason);

    // The solutions side by side in an area that scrolls where the screen
    // has no room for them.
    FResultsArea = new TContentScrollArea(this);
    FResultsArea->setObjectName(QStringLiteral("scSolveResults"));
    FResultsArea->setFrameShape(QFrame::NoFrame);
    auto* results = new QWidget(FResultsArea);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    FResultsLayout = new QHBoxLayout;
    resultsLayout->addLayout(FResultsLayout);
    FCommon = new QLabel(results);
    FCommon->setObjectName(QStringLiteral("lbSolveCommon"));
    FCommon->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FCommon->hide();
    resultsLayout->addWidget(FCommon);
    resultsLayout->addStretch();
    FResultsArea->setWidget(results);
    FResultsArea->hide();
    layout->addWidget(FResultsArea, 1);

    FAngleSwitch = new TAngleSwitch({FAngleEdits.begin(), FAngleEdits.end()}, this);
    connect(solve, &QPushButton::clicked, this, [this] { Guard([&] { Solve(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    for (std::size_t f = 0; f < FFields.size(); ++f) {
        connect(FFields[f].edit, &QLineEdit::textChanged, this, [this] {
            Guard([&] {
                ClearResults();
                FollowFilled();
            });
        });
        if (FFields[f].form != nullptr) {
            connect(FFields[f].form, &QComboBox::currentIndexChanged, this,
                    [this, f] { Guard([&] { ChangeForm(FFields[f]); }); });
        }
    }
    connect(FDegrees, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchUnit(TAngleUnit::Degrees); });
    });
    connect(FRadians, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchUnit(TAngleUnit::Radians); });
    });
    FollowFilled();
}

QSize TSolveDialog::sizeHint() const {
    return FittedWithScrollBars(QDialog::sizeHint(), this);
}

void TSolveDialog::FollowFilled() {
    const auto filled = static_cast<std::size_t>(
            std::count_if(FFields.begin(), FFields.end(), [](const TField& f) { return IsFilled(f.edit); }));
    const bool full = filled >= kGivenCount;
    for (const TField& field : FFields) {
        const bool enabled = !full || IsFilled(field.edit);
        field.edit->setEnabled(enabled);
        field.label->setEnabled(enabled);
    }
    FHint->setText(full ? QStringLiteral("Заданы три величины; чтобы задать другую, очистите одну из них.")
                        : QStringLiteral("Задайте любые три величины треугольника:"));
}

TAngleForm TSolveDialog::FormOf(const TField& field) {
    if (field.form == nullptr) return TAngleForm::Angle;
    return kAngleForms[static_cast<std::size_t>(field.form->currentIndex())];
}

void TSolveDialog::ChangeForm(const TField& field) {
    ClearResults();
    FAngleSwitch->SetFollows(field.edit, FormOf(field) == TAngleForm::Angle);
}

std::string TSolveDialog::ArgumentName(const TField& field) {
    return GivenName(kElementFields[field.element].element, FormOf(field));
}

QString TSolveDialog::InvalidReason(const TField& field) {
    if (FormOf(field) == TAngleForm::Angle) return QString::fromUtf8(kElementFields[field.element].invalid);
    return QStringLiteral("Некорректно задан ") + field.form->currentText();
}

void TSolveDialog::SwitchUnit(TAngleUnit to) {
    ClearResults();
    const auto convert = [&](const std::string& text) { return SolverAngleText(text, to, FFormat); };
    const std::vector<QLineEdit*> failed = FAngleSwitch->Switch(convert);
    if (failed.empty()) return;
    const auto at = std::find_if(FFields.begin(), FFields.end(),
                                 [&](const TField& f) { return f.edit == failed.front(); });
    ShowReason(InvalidReason(*at));
}

void TSolveDialog::Solve() {
    ClearResults();
    const std::string& separator = FFormat.decimalSeparator;
    const TAngleUnit unit = FDegrees->isChecked() ? TAngleUnit::Degrees : TAngleUnit::Radians;

    // The filled fields as the command line's NAME=VALUE texts, read by its
    // reader: a text that is no value is named by its field, any other
    // refusal is of the count.
    std::vector<std::string> arguments;
    std::vector<const TField*> given;
    for (const TField& field : FFields) {
        if (!IsFilled(field.edit)) continue;
        arguments.push_back(ArgumentName(field) + "=" + field.edit->text().trimmed().toStdString());
        given.push_back(&field);
    }
    TSolveInput input;
    try {
        input = ReadSolveArguments(arguments, unit, separator);
    } catch (const ESolveArguments& e) {
        const std::optional<std::size_t> at = e.Argument();
        ShowReason(at ? InvalidReason(*given[*at])
                      : QStringLiteral("Задайте ровно три величины (задано: %1)").arg(arguments.size()));
        return;
    }

    const TSolveRun run = RunSolveCommand(input, {});
    switch (run.stage) {
        case TSolveStage::Fault: std::rethrow_exception(run.fault);
        case TSolveStage::NoTriangle: ShowReason(QString::fromStdString(run.message)); return;
        case TSolveStage::Solved: ShowSolutions(input, run); return;
    }
}

// The label is shown before the fit, since a layout leaves hidden widgets out of its size.
void TSolveDialog::ShowReason(const QString& reason) {
    FReason->setText(reason);
    FReason->show();
    FitContent();
}

void TSolveDialog::FitContent() {
    layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()));
    KeepOnScreen(*this);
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

void TSolveDialog::ShowSolutions(const TSolveInput& input, const TSolveRun& run) {
    const std::string separator = FFormat.decimalSeparator;
    const std::vector<TSolution>& solutions = run.solutions;
    QWidget* results = FResultsArea->widget();
    for (std::size_t n = 0; n < solutions.size(); ++n) {
        const TSolution& s = solutions[n];
        const QString number = QString::number(n + 1);
        auto* box = new QGroupBox(QStringLiteral("Решение ") + number, results);
        box->setObjectName(QStringLiteral("gbSolution") + number);
        auto* boxLayout = new QVBoxLayout(box);

        // Over the values, so that it shows however far they reach down.
        auto* build = new QPushButton(QStringLiteral("Построить"), box);
        build->setObjectName(QStringLiteral("btBuild") + number);
        build->setToolTip(QStringLiteral("Стороны этого решения — на страницу «По сторонам», и расчет"));
        const std::array<std::string, 3> sides = {ShortestDoubleText(s[TQuantity::SideA].nearest, separator),
                                                  ShortestDoubleText(s[TQuantity::SideB].nearest, separator),
                                                  ShortestDoubleText(s[TQuantity::SideC].nearest, separator)};
        connect(build, &QPushButton::clicked, this, [this, sides] {
            if (OnBuild) OnBuild(sides);
        });
        boxLayout->addWidget(build, 0, Qt::AlignLeft);

        auto* text = new QPlainTextEdit(box);
        text->setObjectName(QStringLiteral("mmSolution") + number);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setPlainText(SolutionText(s, separator) +
                           (FSteps ? SolutionWorking(input, solutions, n, separator) : QString()));
        // Sized to show every line whole: no scroll bars of its own.
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FitToText(text);
        boxLayout->addWidget(text);
        boxLayout->addStretch();
        FResultsLayout->addWidget(box);
    }
    // Which elements every solution shares, where the solver has decided it.
    if (solutions.size() > 1 && (run.allElements || !run.common.empty())) {
        FCommon->setText(CommonText(run.common));
        FCommon->show();
    }
    FResultsArea->setVisible(!solutions.empty());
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
    FCommon->clear();
    FCommon->hide();
    FResultsArea->hide();
    FitContent();
}

}  // namespace geomer
