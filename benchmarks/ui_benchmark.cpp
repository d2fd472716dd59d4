// What a long menu of some 2,000 nodes costs in a frame. The counters show the layout and text work of a frame.
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_graph.h"
#include "engine/text/text.h"
#include "engine/text/typesetter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "platform/scripted/scripted_platform.h"

namespace {

constexpr int rowCount = 250; // of eight nodes each

void AddRow(Node& list, int number) {
    const TextStyle style{.outlineWidth = 0.1f};
    Node& row = AddImage(list, "Row", Place::Center({1000, 120})).GetNode();
    row.Add<HorizontalLayout>(20);
    AddImage(row, "Portrait", Place::Center({100, 100}));
    AddText(row, "Name", Place::Center({300, 100}), "Hero " + std::to_string(number), style);
    AddImage(AddImage(row, "Bar", Place::Center({200, 40})).GetNode(), "Fill", Place::Fill(4)).SetFillAmount(0.5f);
    Node& button = AddRect<Button>(row, "Upgrade", Place::Center({250, 100})).GetNode();
    AddImage(button, "Face", Place::Fill());
    AddText(button, "Price", Place::Fill(), "1,500", style);
}

void BuildMenu(Node& root) {
    root.Add<Canvas>();
    // BuildList answers the node that holds the rows, not the scroll view itself, so the layout
    // and the rows belong on it.
    Node& list = AddRect<ScrollView>(root, "List").BuildList(AxisY);
    list.Add<VerticalLayout>(10);
    for (int i = 0; i < rowCount; ++i) AddRow(list, i);
}

struct Menu {
    // All of drawing but the calls to the graphics device.
    void FillDrawList() {
        // The same camera gives both the transform and the mask of what is drawn. No graphics
        // backend is attached in this benchmark.
        const Camera& camera = Canvas::ScreenCamera();
        list.Begin(camera.WorldToClip(), Graphics::ScreenSize());
        DrawScene(app.Graph().Root(), camera.cullingMask, list);
    }

    // The order matters: the application refers to the platform, and the menu can only be
    // instantiated once the application exists.
    ScriptedPlatform platform;
    Application app{platform};
    Node& root = Instantiate(BuildMenu);
    DrawList list;
};

void MenuFrame(benchmark::State& state, void (*act)(Menu&)) {
    Menu menu;
    // The first frame lays out and typesets the whole menu. It is done before the counters are
    // read and the timing begins, so that only the work of later frames shows.
    menu.app.Step(1.0f / 60);
    menu.FillDrawList();
    // Both counts are running totals, so the work of the timed frames is the difference from here.
    // It is divided by the iterations: 600 layouts over 300 frames show as 2.
    const auto layouts = Layout::RebuildCount();
    const int textWork = App().Local<Typesetter>().workCount;
    for (auto _ : state) {
        // The act comes before the step, so the frame being timed is the one that deals with its
        // change.
        act(menu);
        menu.app.Step(1.0f / 60);
    }
    const auto perFrame = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["layouts"] = perFrame(static_cast<double>(Layout::RebuildCount() - layouts));
    state.counters["text_work"] = perFrame(App().Local<Typesetter>().workCount - textWork);
}

void Rest(Menu&) {}

void Draw(Menu& menu) {
    menu.FillDrawList();
}

void Hover(Menu& menu) {
    // The pointer sweeps from 0 to 999 and starts over, so it is somewhere else whenever the frame
    // count has moved on.
    const auto x = static_cast<float>(Time::FrameCount() % 1000);
    menu.platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Move, x, 1000});
}

void ChangeOneText(Menu& menu) {
    // The frame count gives a text unlike the one before, so the work cannot be skipped as
    // unchanged. The path repeats the names given in BuildMenu and AddRow and has to follow them
    // if they change.
    menu.root.Find("List/Viewport/Content/Row/Name")->Require<Text>().SetText(std::to_string(Time::FrameCount()));
}

BENCHMARK_CAPTURE(MenuFrame, AtRest, Rest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, AtRestWithDrawList, Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, PointerMoving, Hover)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, OneTextChanging, ChangeOneText)->Unit(benchmark::kMicrosecond);

} // namespace
