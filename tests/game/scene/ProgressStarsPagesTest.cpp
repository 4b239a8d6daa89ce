// The progress stars on the pages that place them away from the bottom edge's middle (tower,
// ufo, boats, shop, wardrobe) and on one more page with markers (animals), each played by a
// child's drags through its own world: the stars fill with right drops only (markers in place
// from the start are no step), the last lights with the last item before the level's finish,
// a page opened again starts empty, and at every screen size the row stays on the screen
// without covering a waiting item or a target.
#include "engine/platform/Screen.h"
#include "engine/ui/UISprite.h"
#include "framework/progress-tools/ProgressBar.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"
#include "tests/game/pages/animals/AnimalsWorld.h"
#include "tests/game/pages/boats/BoatsWorld.h"
#include "tests/game/pages/shop/ShopWorld.h"
#include "tests/game/pages/tower/TowerWorld.h"
#include "tests/game/pages/ufo/UfoWorld.h"
#include "tests/game/pages/wardrobe/WardrobeWorld.h"
#include "tests/game/support/ScreenBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Rect;
using engine::Vector2;

namespace {

// One page as the test plays it.
struct Driver {
    // Case::make hands a driver out as unique_ptr<Driver>, so it is deleted through this base; the
    // virtual destructor is what takes the page's world down with it.
    virtual ~Driver() = default;
    virtual test::TestWorld& World() = 0;
    virtual game::SortingPageBase& Page() = 0;
    virtual void Open() = 0;
    // Goes back through the controller, a static of EntryPointBase, and lets 2 s pass so that the
    // page has closed before a test opens it again in the same world.
    virtual void Leave() {
        orvanta::EntryPointBase::NavigationController->GoBack();
        World().StepSeconds(2);
    }
    // Drops a waiting item somewhere it does not belong.
    virtual void WrongDrop() = 0;
    // Puts a waiting item in its place; false when none waits.
    virtual bool RightDrop() = 0;
    // What the stars must never cover: the waiting items and the targets.
    virtual std::vector<const engine::SceneObject*> Keep() = 0;
};

// Each driver is both the interface the tests play through and the world of one page, so it can
// use that world's helpers directly. The world's Open has to be called with its class name: the
// driver's own Open() hides it, and a plain Open(2) would not compile.
struct TowerDriver final : Driver, towertest::TowerWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override {
        TowerWorld::Open(2);
        world.StepSeconds(0.5);
    }
    void WrongDrop() override {
        game::tower::Shape* s = Loose().front();
        // Looks for a second figure that belongs in another hole and uses that hole as the wrong
        // target. This needs at least two waiting figures with different holes; otherwise the loop
        // runs out and the test fails.
        for (game::tower::Shape* other : Loose())
            if (HoleOf(*other) != HoleOf(*s)) return DragTo(*s, HoleOf(*other));
        FAIL() << "every waiting figure belongs in one hole";
    }
    bool RightDrop() override {
        if (Loose().empty()) return false;
        world.StepSeconds(0.5); // the figure that popped up has grown
        DragTo(*Loose().front(), HoleOf(*Loose().front()));
        return true;
    }
    std::vector<const engine::SceneObject*> Keep() override {
        // The tower goes in as one object, so the stars must clear its whole box and not just its
        // holes.
        std::vector<const engine::SceneObject*> keep{&TheTower().GetSceneObject()};
        for (auto* s : Loose())
            keep.push_back(&s->GetSceneObject());
        return keep;
    }
};

struct UfoDriver final : Driver, ufotest::UfoWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override { UfoWorld::Open(3); }
    // The first alien out whose ship still has room. Null means either that no alien is out or
    // that the ships of those that are out are full, and RightDrop waits on both in the same way.
    game::Alien* Seatable() {
        for (game::Alien* a : OpenAliens())
            if (!ShipFor(a->EyesCount)->IsFull) return a;
        return nullptr;
    }
    void WrongDrop() override {
        game::Alien* a = OpenAliens().front();
        // Steps to the next ship in a ring of three: one eye goes to ship 2, two eyes to ship 3
        // and three eyes back to ship 1, so the alien's own ship is not hit.
        DragTo(*a, ShipFor(a->EyesCount % 3 + 1)->GetPosition());
    }
    bool RightDrop() override {
        // A seated wave is beamed in before the next one lands.
        for (int i = 0; i < 100 && !Seatable(); ++i)
            world.StepSeconds(0.1);
        // The wait above ends as soon as an alien can be seated and gives up after 100 steps of
        // 0.1 s. Nothing to seat after those 10 s therefore means that the game has no further
        // wave, and the caller gets false.
        game::Alien* a = Seatable();
        if (!a) return false;
        DragTo(*a, ShipFor(a->EyesCount)->GetPosition());
        world.StepSeconds(0.1);
        return true;
    }
    std::vector<const engine::SceneObject*> Keep() override {
        std::vector<const engine::SceneObject*> keep;
        for (const auto& ship : page->SpaceShips)
            keep.push_back(&ship->GetSceneObject());
        for (auto* a : OpenAliens())
            keep.push_back(&a->GetSceneObject());
        return keep;
    }
};

struct BoatsDriver final : Driver, boatstest::BoatsWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override { BoatsWorld::Open(3); }
    void WrongDrop() override {
        game::Boat* b = Floating().front();
        // The drop point is the pier's position moved by the page's own HintTargetOffset, so the
        // boat is let go where that page points for a pier, but at one with another number of
        // lifebuoys.
        DragTo(*b, PierNotOf(b->GetLifebuoysCount())->GetPosition() +
                       game::BoatsPage::HintTargetOffset);
    }
    bool RightDrop() override {
        if (Floating().empty()) return false;
        world.StepSeconds(0.5);
        Moor(*Floating().front());
        return true;
    }
    std::vector<const engine::SceneObject*> Keep() override {
        std::vector<const engine::SceneObject*> keep;
        for (const auto& pier : page->Piers)
            keep.push_back(&pier->GetSceneObject());
        for (auto* b : Floating())
            keep.push_back(&b->GetSceneObject());
        return keep;
    }
};

struct ShopDriver final : Driver, shoptest::ShopWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override { ShopWorld::Open(2); }
    void WrongDrop() override {
        game::shop::ShopItem* a = Waiting().front();
        // Takes the next of the five shop types, with the last wrapping round to the first: type 4
        // gives (4 + 1) % 5 = 0. The result differs from the item's own type for each of the five.
        const auto other =
            static_cast<game::shop::ShopPage::ShopType>((static_cast<int>(a->Type) + 1) % 5);
        DragTo(*a, ShelfOf(other).GetPosition());
    }
    bool RightDrop() override {
        if (Waiting().empty()) return false;
        world.StepSeconds(0.5);
        game::shop::ShopItem* a = Waiting().front();
        DragTo(*a, ShelfOf(a->Type).GetPosition());
        return true;
    }
    std::vector<const engine::SceneObject*> Keep() override {
        std::vector<const engine::SceneObject*> keep;
        for (const auto& shelf : page->ShopParts)
            keep.push_back(&shelf->GetSceneObject());
        for (auto* a : Waiting())
            keep.push_back(&a->GetSceneObject());
        return keep;
    }
};

struct WardrobeDriver final : Driver, wardrobetest::WardrobeWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override { WardrobeWorld::Open(3); }
    void WrongDrop() override {
        game::WardrobeItem* p = Waiting().front();
        // The same ring over four names: 3 gives 0. The piece is then let go on the last spot of
        // that other name, so every name needs at least one spot.
        const auto other = static_cast<wardrobetest::Name>((static_cast<int>(p->ItemName) + 1) % 4);
        DragTo(*p, Spots(other).back());
    }
    bool RightDrop() override {
        if (Waiting().empty()) return false;
        world.StepSeconds(0.5);
        PutAway(*Waiting().front());
        return true;
    }
    // The pieces waiting and those in their places, the markers among them.
    std::vector<const engine::SceneObject*> Keep() override {
        std::vector<const engine::SceneObject*> keep;
        for (auto* p : All())
            if (p->GetShow()) keep.push_back(&p->GetSceneObject());
        return keep;
    }
};

struct AnimalsDriver final : Driver, animalstest::AnimalsWorld {
    test::TestWorld& World() override { return world; }
    game::SortingPageBase& Page() override { return *page; }
    void Open() override { AnimalsWorld::Open(2); }
    void WrongDrop() override {
        game::Animal* a = Waiting().front();
        // Another kind is found by comparing animals rather than by counting on, and all animals
        // are searched, not just the waiting ones, so a marker or an animal already home can
        // supply the wrong spot.
        for (game::Animal* other : AllAnimals())
            if (other->AnimalType != a->AnimalType) return DragTo(*a, Spots(*other).back());
        FAIL() << "every animal is of one kind";
    }
    bool RightDrop() override {
        if (Waiting().empty()) return false;
        world.StepSeconds(0.5);
        SendHome(*Waiting().front());
        return true;
    }
    std::vector<const engine::SceneObject*> Keep() override {
        std::vector<const engine::SceneObject*> keep;
        // Animals that are not shown are left out; the others count whether they still wait or are
        // already home.
        for (auto* a : AllAnimals())
            if (a->GetShow()) keep.push_back(&a->GetSceneObject());
        return keep;
    }
};

struct Case {
    const char* game;
    // A factory and not a finished driver: the cases are listed when the tests are registered,
    // while each test needs a fresh world of its own, built when its fixture is.
    std::function<std::unique_ptr<Driver>()> make;
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.game;
}

struct ProgressStarsPages : testing::TestWithParam<Case> {
    std::unique_ptr<Driver> page = GetParam().make();

    orvanta::ProgressBar& Bar() {
        auto* bar = dynamic_cast<orvanta::ProgressBar*>(page->Page().ProgressBar.Get());
        // Throws because the ASSERT macros return without a value and so cannot be used in a
        // function that returns a reference. GoogleTest reports the exception as a failure of the
        // running test.
        if (!bar) throw std::runtime_error("the page has no toolkit progress bar");
        return *bar;
    }
    // The stars as lit (*) or not (.), left to right.
    std::string Lights() {
        std::string s;
        // One character for each item of the bar, so the length is also the number of stars. An
        // item that is not a ProgressStar reads as unlit.
        for (const auto& item : Bar().ProgressItems) {
            const auto* star = dynamic_cast<const orvanta::ProgressStar*>(item.Get());
            s += star && star->Foreground->GetSceneObject().IsActiveSelf() ? '*' : '.';
        }
        return s;
    }
    // The coloured length of all segments together.
    int Filled() {
        // Finer than Lights(): a segment can grow without reaching the next star, and this sum
        // shows it.
        int width = 0;
        for (const auto& segment : Bar().ProgressSegments)
            width +=
                dynamic_cast<const orvanta::ProgressSegment*>(segment.Get())->Marked->GetWidth();
        return width;
    }
    // The first star is lit from the beginning, so nine stars read "*........". The bar must be
    // built before this is called, since with no items size() - 1 would wrap round to a huge
    // count.
    std::string Empty() { return "*" + std::string(Bar().ProgressItems.size() - 1, '.'); }
    std::string Full() { return std::string(Bar().ProgressItems.size(), '*'); }
    bool Done() {
        // For the tower this looks for "of tower done", so Case::game has to spell the game just
        // as its log line does.
        return page->World().LogContains(std::string("of ") + GetParam().game + " done");
    }
};

TEST_P(ProgressStarsPages, FillWithRightDropsOnlyAndLightTheLastStarWithTheLastItem) {
    page->Open();
    ASSERT_TRUE(Bar().IsBuilt());
    ASSERT_TRUE(Bar().GetSceneObject().IsActiveInHierarchy());
    page->World().StepSeconds(0.6); // the segments settle
    EXPECT_EQ(Bar().ProgressItems.size(), 9u) << "more items than eight share the stars";
    EXPECT_EQ(Lights(), Empty());
    // The starting length is measured and not taken to be zero. It is the yardstick twice: after
    // the wrong drop, and again once the page has been left and reopened.
    const int empty = Filled();
    page->WrongDrop();
    page->World().StepSeconds(1);
    EXPECT_EQ(Filled(), empty) << "a wrong drop fills nothing";
    ASSERT_TRUE(page->RightDrop());
    page->World().StepSeconds(1);
    // Compares the filled length and not the lights, because with more items than gaps between
    // stars one right drop need not light another star.
    EXPECT_GT(Filled(), empty);

    page->Leave();
    page->Open();
    page->World().StepSeconds(0.6);
    EXPECT_EQ(Lights(), Empty()) << "a new game starts with empty stars";
    EXPECT_EQ(Filled(), empty);

    // Holds the lights as they were just before the latest drop. If a level has twelve items, the
    // loop ends with the lights after eleven of them, which must not yet be full.
    std::string before;
    int drops = 0;
    // The limit of 60 drops keeps a level that does not end from looping on; the ASSERT after the
    // loop then reports it.
    while (!Done() && drops < 60) {
        before = Lights();
        ASSERT_TRUE(page->RightDrop()) << "the level ends with its last item";
        ++drops;
    }
    ASSERT_TRUE(Done());
    EXPECT_NE(before, Full()) << "the last star waits for the last item";
    // Long enough for the last segment to fill, yet short enough that the page must still be the
    // active one below.
    page->World().StepSeconds(0.6);
    EXPECT_EQ(Lights(), Full());
    EXPECT_EQ(orvanta::EntryPointBase::NavigationController->ActivePage(), &page->Page())
        << "lit before the level's finish takes the page away";
}

TEST_P(ProgressStarsPages, StayOnTheScreenClearOfItemsAndTargetsAtEverySize) {
    engine::Screen& screen = page->World().Scene().GetScreen();
    // Shared by the start and the middle of the game. An ASSERT in here leaves just the lambda and
    // not the whole test.
    auto check = [&] {
        // Screens of 4:3, 16:9 and 20:9, then the first size again, so that a place kept from the
        // widest screen would show up on the narrow one.
        for (const auto& [w, h] : {std::pair{1024, 768}, {1920, 1080}, {2400, 1080}, {1024, 768}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            screen.SetSize(w, h);
            // Gives the layout time to follow the new size before positions are read.
            page->World().StepFrames(2);
            std::optional<Rect> row;
            for (const auto& star : Bar().ProgressItems) {
                const auto box = gametest::ScreenBox(star->GetSceneObject());
                ASSERT_TRUE(box);
                // The first star sets the row. Starting from a zero rectangle would pull the
                // screen's centre into it, since the origin lies there.
                if (!row) row = box;
                const float left = std::min(row->x, box->x), bottom = std::min(row->y, box->y);
                // Grows the row to the smallest rectangle around all stars so far. A row from 0 to
                // 12 and a star from 10 to 20 give left 0 and width 20 - 0 = 20.
                row = Rect{left, bottom, std::max(row->XMax(), box->XMax()) - left,
                           std::max(row->YMax(), box->YMax()) - bottom};
            }
            ASSERT_TRUE(row);
            // Boxes are measured from the middle of the screen, so 1024 x 768 allows -512 to 512
            // across and -384 to 384 up.
            EXPECT_GE(row->x, -w / 2.0f);
            EXPECT_LE(row->XMax(), w / 2.0f);
            EXPECT_GE(row->y, -h / 2.0f);
            EXPECT_LE(row->YMax(), h / 2.0f);
            for (const engine::SceneObject* o : page->Keep()) {
                const auto box = gametest::ScreenBox(*o);
                if (box) {
                    // The row is tested as one piece, so an item showing through the gap between
                    // two stars fails as well. An object without a box on the screen has nothing
                    // to cover and is passed over.
                    EXPECT_FALSE(gametest::Overlap(*row, *box))
                        << o->GetName() << " at " << box->x << ", " << box->y << " to "
                        << box->XMax() << ", " << box->YMax() << "; the stars " << row->x << ", "
                        << row->y << " to " << row->XMax() << ", " << row->YMax();
                }
            }
        }
        // Back to the world's own size, where its drags land.
        screen.SetSize(2560, 1536);
        page->World().StepFrames(2);
    };
    page->Open();
    page->World().StepSeconds(1);
    {
        SCOPED_TRACE("at the start");
        check();
    }
    // Mid-game: on the ufo page the second, larger wave is out.
    const int steps = page->Page().GetProgressSteps();
    // One drop more than half of the steps, with whole-number division: 12 steps give 7 drops.
    // Drops are counted here and not lit stars, as several steps may share one star.
    for (int n = 0; n < steps / 2 + 1; ++n)
        ASSERT_TRUE(page->RightDrop());
    page->World().StepSeconds(1);
    {
        SCOPED_TRACE("mid-game");
        check();
    }
}

// The last argument names each test after its game. GoogleTest wants these names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, ProgressStarsPages,
    testing::Values(Case{"tower", [] { return std::make_unique<TowerDriver>(); }},
                    Case{"ufo", [] { return std::make_unique<UfoDriver>(); }},
                    Case{"boats", [] { return std::make_unique<BoatsDriver>(); }},
                    Case{"shop", [] { return std::make_unique<ShopDriver>(); }},
                    Case{"wardrobe", [] { return std::make_unique<WardrobeDriver>(); }},
                    Case{"animals", [] { return std::make_unique<AnimalsDriver>(); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.game); });

} // namespace
