/*
 * Checks what a scene stores before anything is drawn, and what Clear does to the list and to the
 * picture. Figures are appended as typed nodes with unrounded coordinates, and ExpectNodes
 * compares the whole list in order. The Clear tests bind a recording canvas, whose log shows the
 * blanking and whose state shows the pen and brush left behind. The canvas belongs to the test,
 * not to the scene, and adding figures must leave its log empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "golden_data.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"

namespace geomer {
namespace {

struct TExpectedNode {
    TTypeNode kind;
    double x;
    double y;
    TColor color;
    std::string label;
};

void ExpectNodes(const TDrawScene& scene, const std::vector<TExpectedNode>& expected) {
    // The size is asserted first because the loop indexes both lists. ASSERT leaves only this
    // function, so a calling test runs on after a failure.
    ASSERT_EQ(scene.Nodes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        const TPointScene& node = scene.Nodes()[i];
        EXPECT_EQ(node.node, expected[i].kind);
        // Exact comparison is intended: coordinates are stored as given, without scaling or
        // rounding.
        EXPECT_EQ(node.x, expected[i].x);
        EXPECT_EQ(node.y, expected[i].y);
        EXPECT_EQ(node.color, expected[i].color);
        EXPECT_EQ(node.label.ToUtf8(), expected[i].label);
    }
}

using enum TTypeNode;

// Each side has its own begin and end node, so every corner appears twice and the last side
// returns to (1, 2).
TEST(DisplayList, TriangleAppendsThreeSeparateSides) {
    TDrawScene scene;
    scene.Triangle(1, 2, 3, 4, 5, 6, clBlue);
    ExpectNodes(scene, {{bl, 1, 2, clBlue, ""},
                        {el, 3, 4, clBlue, ""},
                        {bl, 3, 4, clBlue, ""},
                        {el, 5, 6, clBlue, ""},
                        {bl, 5, 6, clBlue, ""},
                        {el, 1, 2, clBlue, ""}});
}

TEST(DisplayList, FiguresAppendInCallOrder) {
    TDrawScene scene;
    scene.Line(0.5, -1, 2, 3e10, clRed);
    scene.Circle(-1, -1, 1, 1, clLime);
    // Point takes no colour; its node is stored as black even after a red or lime figure.
    scene.Point(7, 8, "Om");
    ExpectNodes(scene, {{bl, 0.5, -1, clRed, ""},
                        {el, 2, 3e10, clRed, ""},
                        {bc, -1, -1, clLime, ""},
                        {ec, 1, 1, clLime, ""},
                        {tx, 7, 8, clBlack, "Om"}});
}

TEST(DisplayList, TriangleWithThreeLabelsHoldsNineNodes) {
    TDrawScene scene;
    scene.Triangle(0, 0, 4, 0, 0, 3, clBlack);
    scene.Point(0, 0, "A");
    scene.Point(4, 0, "B");
    scene.Point(0, 3, "C");
    ASSERT_EQ(scene.Nodes().size(), 9u);
    EXPECT_EQ(scene.Nodes()[8].node, tx);
    EXPECT_EQ(scene.Nodes()[8].label.ToUtf8(), "C");
}

TEST(DisplayList, CircleKeepsItsCornersAsGiven) {
    TDrawScene scene;
    // The corners must not be sorted into lower left and upper right; begin and end nodes keep the
    // order of the arguments.
    scene.Circle(3, 4, -1, -2, clLime);  // upper right first
    scene.Circle(-1, 4, 3, -2, clLime);  // mixed order
    ExpectNodes(scene, {{bc, 3, 4, clLime, ""},
                        {ec, -1, -2, clLime, ""},
                        {bc, -1, 4, clLime, ""},
                        {ec, 3, -2, clLime, ""}});
}

TEST(DisplayList, PointLabelIsCutAndConverted) {
    TDrawScene scene;
    // A label holds at most five characters, so "FG" is dropped. A character the label cannot hold
    // turns into one '?'.
    scene.Point(0, 0, "ABCDEFG");
    scene.Point(0, 0, "中");
    scene.Point(0, 0, "Ом");
    EXPECT_EQ(scene.Nodes()[0].label.ToUtf8(), "ABCDE");
    EXPECT_EQ(scene.Nodes()[1].label.ToUtf8(), "?");
    // The length counts characters, not bytes: the two Cyrillic letters take four bytes in UTF-8.
    EXPECT_EQ(scene.Nodes()[2].label.length, 2);
    EXPECT_EQ(scene.Nodes()[2].label.ToUtf8(), "Ом");
}

TEST(DisplayList, StartsEmptyUnboundAndHidden) {
    TDrawScene scene;
    EXPECT_TRUE(scene.Nodes().empty());
    EXPECT_EQ(scene.Picture(), nullptr);
    EXPECT_FALSE(scene.Visible());
}

TEST(DisplayListClear, EmptiesTheListAndBlanksTheArea) {
    TRecordingCanvas canvas(353, 450);
    TDrawScene scene;
    scene.SetPicture(&canvas);
    scene.SetVisible(true);
    scene.Triangle(0, 0, 4, 0, 0, 3, clRed);
    scene.Point(1, 1, "P");

    scene.Clear();

    EXPECT_TRUE(scene.Nodes().empty());
    // The log holds the blanking and nothing else, so adding the triangle and the point drew
    // nothing, although the scene was visible and bound.
    EXPECT_EQ(canvas.Calls(), golden::kBlanking353x450);
    EXPECT_EQ(scene.Picture(), &canvas);
    EXPECT_TRUE(scene.Visible());
}

TEST(DisplayListClear, EmptySceneStillBlanksAndLeavesSolidPenAndClearBrush) {
    TRecordingCanvas canvas(353, 450);
    canvas.SetPenColor(clRed);
    // Drops the pen colour call made above, so that the log compared below starts with Clear.
    canvas.ClearCalls();
    TDrawScene scene;
    scene.SetPicture(&canvas);

    scene.Clear();

    EXPECT_EQ(canvas.Calls(), golden::kBlanking353x450);
    EXPECT_EQ(canvas.State().penStyle, TPenStyle::psSolid);
    EXPECT_EQ(canvas.State().penColor, clRed);  // untouched
    // Setting a colour makes a brush solid, so Clear has to set the clear style after the white
    // colour to end in this state.
    EXPECT_EQ(canvas.State().brushStyle, TBrushStyle::bsClear);
    EXPECT_EQ(canvas.State().brushColor, clWhite);
}

TEST(DisplayListClear, BlanksTheAreaAtItsCurrentSize) {
    TRecordingCanvas canvas(353, 450);
    TDrawScene scene;
    scene.SetPicture(&canvas);
    // The resize comes after SetPicture, so a size remembered at binding would give 353 by 450
    // here.
    canvas.Resize(800, 600);
    scene.Clear();
    EXPECT_EQ(canvas.Calls().at(2), "Rectangle 0 0 800 600");
}

TEST(DisplayListClear, WithoutPictureOnlyEmptiesTheList) {
    TDrawScene scene;
    scene.Line(0, 0, 1, 1, clBlack);
    EXPECT_NO_THROW(scene.Clear());
    EXPECT_TRUE(scene.Nodes().empty());
}

TEST(DisplayList, DestroyingAFilledSceneDrawsNothing) {
    TRecordingCanvas canvas(353, 450);
    {
        auto scene = std::make_unique<TDrawScene>();
        scene->SetPicture(&canvas);
        scene->Triangle(0, 0, 4, 0, 0, 3, clBlack);
        scene->Point(0, 0, "A");
    }
    EXPECT_TRUE(canvas.Calls().empty());
}

}  // namespace
}  // namespace geomer
