#include "framework/core/core.h"

#include "engine/records/json.h"
#include "engine/scene/scenes.h"
#include "framework/core/core_behaviour.h"
#include "framework/core/core_save_upgrade.h"
#include "framework/storage/json_storage.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

using Journal = std::vector<std::string>;

// Base of the test services. It notes its calls under its name and holds the journal by reference,
// so the journal has to outlive it.
class Plain : public ITallowService {
public:
    Plain(std::string name, Journal& journal) : name(std::move(name)), journal(journal) { Note("create"); }

    void Initialize() override { Note("initialize"); }
    void Disable() override { Note("disable"); }
    bool IsInitialized() const override { return true; }

protected:
    void Note(const std::string& call) { journal.push_back(name + " " + call); }

    std::string name;
    Journal& journal;
};

struct Ticking : Plain, IUpdatable {
    using Plain::Plain;
    void Update() override { Note("update"); }
};

// Throws while starting, to show what becomes of the services that come after it.
struct Failing : Plain {
    using Plain::Plain;
    void Initialize() override { throw std::runtime_error("no luck"); }
};

// A service with data to save, stored under its name. Its Initialize registers it instead of
// noting a call, so the journal shows "new" where other services show "initialize".
struct Saving : Plain, ISaveGameHandler {
    using Plain::Plain;
    void Initialize() override { RegisterToSavegameHandler(name); }
    int SaveVersion() const override { return 4; }
    void OnNewGameData() override { Note("new"); }

    std::optional<std::string> GetSaveGameData() override {
        Note("save");
        return text;
    }

    void LoadGameData(int version, const std::string& loadedData) override {
        Note("load " + std::to_string(version) + " " + loadedData);
        text = loadedData;
    }

    // What the next save will store; without a value there is nothing to store.
    std::optional<std::string> text = "fresh";
};

// Leaves the choice of service to a function, so that AddCreator can serve any test service.
struct Creator : ServiceCreator {
    std::shared_ptr<ITallowService> CreateService() override { return create(); }
    std::function<std::shared_ptr<ITallowService>()> create;
};

class CoreTest : public EngineTest {
protected:
    // The app must go first. Its services still note "disable" on the way out, and the journal, a
    // member of this class, is destroyed before the base class would get to the app.
    ~CoreTest() override { app.reset(); }

    // The core belongs to the app, so a new app has a new core, and creators must be added again.
    static Core& TheCore() { return App().Local<Core>(); }

    template <class Service>
    void AddCreator(const std::string& name) {
        auto creator = std::make_unique<Creator>();
        creator->create = [this, name] { return std::make_shared<Service>(name, journal); };
        TheCore().serviceCreators.push_back(std::move(creator));
    }

    static Node& Boot() {
        return Instantiate([](Node& node) { node.Add<CoreBehaviour>().core = TheCore(); });
    }

    // As after a crash: nothing is saved on the way out.
    void BootAgainWithSaver() {
        TheCore().save.secure.saveOnQuit = false;
        app.reset();
        // The platform is kept and the app replaced, so only stored data carries over. The journal
        // is cleared after the old app has gone, as its shutdown writes to it as well.
        platform.Relaunch();
        app.emplace(platform);
        journal.clear();
        AddCreator<Saving>("s");
        TheCore().onInitialize.push_back(std::make_unique<CoreSaveUpgrade_4_0_0>());
        Boot();
    }

    void StoreLegacySave(const std::string& json) {
        platform.Preferences().SetString("_SaveKey_", json);
        // Flushed at once, because BootAgainWithSaver relaunches the platform next.
        platform.Preferences().Flush();
    }

    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(CoreTest, ServicesAreCreatedInitialisedTickedAndDisabledInOrder) {
    AddCreator<Ticking>("a");
    AddCreator<Saving>("b");
    AddCreator<Ticking>("c");
    TheCore().InjectServices.AddListener([this] {
        const auto injected = std::make_shared<Plain>("d", journal);
        TheCore().AddService(injected);
        // The same service added twice is kept once: "d" is initialised and disabled a single
        // time.
        TheCore().AddService(injected);
    });
    Boot();
    // "b new" appears first when b registers, and again once all services have started and there
    // is no save to load.
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create", "c create", "d create", "a initialize", "b new",
                                           "c initialize", "d initialize", "b new"));
    EXPECT_NE(Core::GetService<ISaveGameHandler>(), nullptr);
    // Two services fit this type, so the request is ambiguous and throws. A type that nothing fits
    // gives null and logs an error.
    EXPECT_THROW(Core::GetService<Ticking>(), std::logic_error);
    EXPECT_EQ(Core::GetService<IRestartable>(), nullptr);

    // A second behaviour for the same core arrives with the next scene. The services must neither
    // be created again nor tick twice in a frame.
    Scenes::Register("Next", [] { Node::Create("Second").Add<CoreBehaviour>().core = TheCore(); });
    Scenes::Load("Next");
    Step();
    app->Quit();
    // Saving comes before the first disable, while the services can still give their data.
    // Disabling follows the order of creation.
    EXPECT_THAT(journal,
                ElementsAre("a update", "c update", "b save", "a disable", "b disable", "c disable", "d disable"));
    EXPECT_EQ(TheCore().State(), InitializationState::ShutDown);
    EXPECT_EQ(Core::GetService<Saving>(), nullptr);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith("Service of type IRestartable could not be found!"),
                                                EndsWith("Core instance could not be found!")));
}

TEST_F(CoreTest, AFailingServiceIsNamedAndNothingIsEverSaved) {
    AddCreator<Saving>("s");
    AddCreator<Failing>("f");
    AddCreator<Plain>("p");
    Boot();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(MatchesRegex("Core Service failed to initialize: .*Failing.*no luck")));
    // The core stays in this state after the failure. Services behind the failed one are not
    // started, and a second Initialize is turned away.
    EXPECT_EQ(TheCore().State(), InitializationState::Initializing);
    TheCore().Initialize();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith("Core already exists!")));

    // Long enough for the save timer to come round, and Restart is a further occasion to save.
    // Storing now could overwrite good data with that of a half-started app.
    Run(21);
    Restart();
    EXPECT_THAT(journal, Each(Not(AnyOf("s save", "p initialize"))));
    EXPECT_FALSE(platform.Preferences().HasKey("_secured__LastSlot"));
}

TEST_F(CoreTest, SavesOnItsTimerAndOnGoingToTheBackground) {
    // Booting at 5 seconds puts the first save between 14.9 and 15.1 seconds after Boot, as the
    // clock of the app passes 20.
    Run(5);
    AddCreator<Saving>("s");
    Boot();
    journal.clear();
    Run(14.9f);
    EXPECT_THAT(journal, IsEmpty());
    Run(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("s save"));

    app->SetPaused(true);
    EXPECT_FALSE(platform.Clock().inSession);
    app->SetPaused(false);
    EXPECT_TRUE(platform.Clock().inSession);
    // A single save: going to the background stores the data, coming back does not.
    EXPECT_THAT(journal, ElementsAre("s save"));
}

TEST_F(CoreTest, TimeIgnoresTheDeviceClockButFollowsItsZone) {
    const DateTime before = TheCore().CurrentTimeUtc();
    // The device clock is a day off and the zone an hour ahead. Only the hour may show in the
    // local time.
    platform.Clock().deviceError = TimeSpan::ticksPerDay;
    platform.Clock().utcOffset = TimeSpan::ticksPerHour;
    EXPECT_EQ(TheCore().CurrentTimeLocal(), before.AddHours(1));
}

TEST_F(CoreTest, AHandlerGetsItsLastTextBackInTheNextRun) {
    BootAgainWithSaver();
    // The second round has no value to store. That must not erase the text of the first, which is
    // what the next run loads.
    for (const auto& text : {std::optional<std::string>(""), std::optional<std::string>()}) {
        Core::GetService<Saving>()->text = text;
        ASSERT_TRUE(TheCore().save.SaveGame());
    }
    BootAgainWithSaver();
    EXPECT_THAT(journal, ElementsAre("s create", "s new", "s load 4 "));
}

TEST_F(CoreTest, AnExportedSaveCanBeImported) {
    BootAgainWithSaver();
    // The export holds "fresh". Importing it hands that text to the running handler at once,
    // although "later" has been saved since.
    const std::string exported = TheCore().save.ExportSaveData();
    Core::GetService<Saving>()->text = "later";
    TheCore().save.SaveGame();
    TheCore().save.ImportSaveData(exported);
    EXPECT_EQ(journal.back(), "s load 4 fresh");
}

TEST_F(CoreTest, ALegacySaveReachesItsHandlerOnceAndIsThenGone) {
    // Entries are read one by one: the broken one costs an error, and "s" still gets through.
    StoreLegacySave(ToJson(JSONStorage::Texts{{"broken", "{"}, {"s", R"({"data":"old","version":2})"}}));

    // While the new save cannot be flushed, the legacy one has to stay, or the data would exist
    // nowhere. The second error appears only in this run.
    platform.FailPreferenceFlushes(true);
    BootAgainWithSaver();
    EXPECT_TRUE(platform.Preferences().HasKey("_SaveKey_"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("JSON reader exception:\n"), _));

    platform.FailPreferenceFlushes(false);
    BootAgainWithSaver();
    // The normal load finds nothing and reports new data. The upgrade then hands over the old text
    // with its old version 2 and saves it in the new form.
    EXPECT_THAT(journal, ElementsAre("s create", "s new", "s new", "s load 2 old", "s save"));
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));

    BootAgainWithSaver();
    // Now the text comes from the new save, with version 4, and the upgrade has nothing more to
    // do.
    EXPECT_THAT(journal, ElementsAre("s create", "s new", "s load 4 old"));
    EXPECT_FALSE(platform.Preferences().HasKey("_SaveKey_"));
}

TEST_F(CoreTest, BothLegacyFormsReadBack) {
    Saving handler("s", journal);
    const JSONStorage::Handlers handlers{{"s", &handler}};
    // In this form each entry is JSON text inside a JSON string, hence the escaped quotes.
    EXPECT_EQ(JSONStorage::SerializeStringDictionary(handlers), R"({"s":"{\"data\":\"fresh\",\"version\":4}"})");
    EXPECT_EQ(
        JSONStorage::DeserializeWrapperDictionary(JSONStorage::SerializeWrapperDictionary(handlers))->At("s").data,
        "fresh");
}

} // namespace
