// The desktop's rewarded video: a tour of the worlds, which can be skipped until it has earned its reward.
#include "app/overlays/overlays.h"
#include "engine/time/time.h"
#include "ui/kit/kit.h"

namespace {

// Each name serves as a node name and as the folder of a picture, so an entry needs its own
// worlds/<name>/scenery/preview_3 sprite.
constexpr std::array tour{"medieval", "modern", "future", "super_hero", "gamer_girl"};

class SampleVideo : public Component {
public:
    // Serves both buttons. Skipping reports only onClosed, because the reward is reported by Play
    // alone, when the time is up.
    void Close() {
        if (IsDoomed()) return;
        video.onClosed();
        GetNode().Destroy();
    }

    VideoOverlay video;
    std::vector<Ref<Node>> scenes;
    Ref<Image> progress;
    Ref<Text> status;
    Ref<Node> skip;
    Ref<Node> close;

private:
    void OnEnabled() override { StartSequence(Play()); }

    Sequence Play() {
        // Counts unscaled time, so slowing or pausing the game's clock does not hold up the video.
        for (float played = 0; played < video.length; played += Time::UnscaledDelta()) {
            const float fraction = played / video.length;
            // With a length of 15 and five scenes, 7 seconds give 0.47 * 5 = 2.3, so scene 2 is
            // shown. The fraction stays below 1 inside the loop, which keeps the index below the
            // number of scenes.
            const auto current = static_cast<std::size_t>(fraction * static_cast<float>(scenes.size()));
            for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i]->SetActive(i == current);
            progress->SetFillAmount(fraction);
            // Rounded up, so the countdown ends on 1 and does not show 0 while there is still time
            // to wait.
            status->SetText(Format("Reward in {0}", static_cast<int>(std::ceil(video.length - played))));
            co_await NextFrame();
        }
        // The video may have been closed during the last wait, and a skipped one must not earn the
        // reward.
        if (IsDoomed()) co_return;
        video.onWatched();
        progress->SetFillAmount(1);
        status->SetText("Reward earned!");
        // The two buttons share one place, so one has to go as the other appears.
        skip->SetActive(false);
        close->SetActive(true);
    }
};

Node& AddVideoScene(Node& stage, const std::string& world) {
    Node& scene = AddRect(stage, world, Place::Fill());
    // The bobbing is put on the picture and the popping in on its parent, so the two motions do
    // not work on the same node.
    Kit::Icon(scene, "Picture", Place::Fill(), Sprite("worlds/" + world + "/scenery/preview_3"))
        .GetNode()
        .Add<Animator>(UiMotion::Bob());
    scene.Add<Animator>(UiMotion::PopIn());
    return scene;
}

Node& AddVideoButton(Node& content, SampleVideo& player, const std::string& name, Kit::ButtonLook look) {
    KitButton& button = Kit::TextButton(content, name, Place::Center(Theme::largeButton, {0, -740}), std::move(look));
    button.soundMute = true;
    button.onClick.AddListener(&player, &SampleVideo::Close);
    return button.GetNode();
}

} // namespace

void BuildOverlay(Node& canvas, VideoOverlay video) {
    auto& player = canvas.Add<SampleVideo>();
    player.video = std::move(video);

    Node& page = AddRect(canvas, "SampleVideo", Place::Fill());
    Kit::Backdrop(page, Tone::Violet);
    Node& content = Kit::SafeContent(page);
    Kit::Rays(content, "Rays", Place::Center({1500, 1500}, {0, 60}));
    Kit::Tag(content, "Kind", Place::Center({440, 80}, {0, 830}), "SAMPLE VIDEO", Tone::Night);
    Kit::Icon(content, "Logo", Place::Center({820, 320}, {0, 600}), Sprite("brand/logo"));
    Node& stage = AddRect(content, "Tour", Place::Center({860, 720}, {0, 50}));
    for (const char* world : tour) player.scenes.emplace_back(AddVideoScene(stage, world));

    player.status = Kit::Label(content, "Status", Place::Center({860, 100}, {0, -430}), "", Theme::title);
    player.progress = Kit::Bar(content, "Progress", Place::Center({760, 56}, {0, -540})).fill;
    player.skip =
        AddVideoButton(content, player, "Skip", {.label = "SKIP", .tone = Tone::Blue, .caption = "No reward"});
    player.close = AddVideoButton(content, player, "Close", {.label = "CONTINUE"});
    player.close->SetActive(false);
}
