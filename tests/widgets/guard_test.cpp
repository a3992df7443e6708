// The error guard: what an error box says by default and under a program's
// own format, and boxes held back while a paint is being handled.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <stdexcept>

#include "widgets_test_support.hpp"

namespace geomer::test {
namespace {

// Puts the default format back whatever a test installed.
class Guarded : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        QCoreApplication::setApplicationName(QStringLiteral("kit"));
        FPrevious = SetErrorBoxFormat(DefaultErrorBoxFormat());
    }
    void TearDown() override { SetErrorBoxFormat(std::move(FPrevious)); }

    TBoxRecorder boxes;

private:
    TErrorBoxFormat FPrevious;
};

TEST_F(Guarded, DefaultBoxCarriesTheApplicationNameAndTheMessage) {
    struct Case {
        const char* what;
        std::function<void()> body;
        QString text;
    };
    const Case cases[] = {
            {"standard exception, UTF-8", [] { throw std::runtime_error("\xD0\xB4\xD0\xB0"); },
             QStringLiteral("да")},
            {"anything else", [] { throw 42; }, QStringLiteral("Unknown error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Forget();
        Guard(c.body);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Error);
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("kit"));
        EXPECT_EQ(boxes.Boxes()[0].text, c.text);
    }
    boxes.Forget();
    Guard([] {});
    EXPECT_TRUE(boxes.Boxes().empty()) << "a body that returns shows nothing";
}

TEST_F(Guarded, ProgramsFormatDecidesTitleAndTextAndAFailingOneFallsBack) {
    SetErrorBoxFormat({QStringLiteral("Program"), [](std::exception_ptr error) -> QString {
                           try {
                               std::rethrow_exception(error);
                           } catch (const std::logic_error&) {
                               throw;  // the format itself fails
                           } catch (...) {
                               return QStringLiteral("described");
                           }
                       }});
    Guard([] { throw 7; });
    Guard([] { throw std::logic_error("plain"); });
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Program"));
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("described"));
    EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("Program"));
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("plain"));
}

TEST_F(Guarded, BoxesWaitForTheEventLoopWhileDeferredAndNestingCounts) {
    {
        TDeferMessageBoxes outer;
        {
            TDeferMessageBoxes inner;
            Guard([] { throw std::runtime_error("first"); });
        }
        Guard([] { throw std::runtime_error("second"); });
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("first"));
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("second"));

    // Once the last one is gone, a box shows at once again.
    Guard([] { throw std::runtime_error("third"); });
    ASSERT_EQ(boxes.Boxes().size(), 3u);
}

// A seam that fails to show a box must not let anything out of the handler
// (Guard is noexcept: an escape would end the process), and the guard goes
// on showing the next fault.
TEST_F(Guarded, ABoxThatCannotBeShownIsDropped) {
    class TBroken : public TMessageBoxes {
    public:
        explicit TBroken(int& asked) : FAsked(asked) {}
        void Show(const TMessageBox&) override {
            ++FAsked;
            throw std::runtime_error("no screen");
        }

    private:
        int& FAsked;
    };
    int asked = 0;
    auto previous = SetMessageBoxes(std::make_unique<TBroken>(asked));
    Guard([] { throw std::runtime_error("lost"); });
    SetMessageBoxes(std::move(previous));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.Boxes().empty());

    Guard([] { throw std::runtime_error("next"); });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains(QStringLiteral("next")))
            << boxes.Boxes()[0].text.toStdString();
}

}  // namespace
}  // namespace geomer::test
