/*
 * Checks which contact messages 2D colliders send, to whom, in what order and how often.
 * ContactLog and Spoiler write lines to one shared list, ContactLines, and most tests compare that
 * list with the exact lines expected, so a repeated or missing message fails as surely as a wrong
 * one. Spoiler also destroys or disables objects from inside a callback, while other listeners may
 * still be waiting for the same contact. Other tests change layers, shapes and trigger settings
 * during a contact.
 */
#include "engine/physics2d/collision2d.h"

#include "physics2d_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

int CountLines(const std::string& line) {
    // Only whole lines are counted, so the names, the verb and their order must all match.
    return static_cast<int>(std::count(ContactLines().begin(), ContactLines().end(), line));
}

/// What a listener does to the other side of the first contact it hears of.
enum class Deed { Destroy, Deactivate, DisableCollider, DestroySelf };

// Does its deed at once, inside the callback. Trigger and solid contacts both lead to Spoil, so
// one component serves the zone and the floor.
struct Spoiler : Component {
    Deed deed = Deed::Destroy;
    void OnTriggerEnter2D(Collider2D& other) override { Spoil(other); }
    void OnCollisionEnter2D(Collision2D& collision) override { Spoil(*collision.collider); }
    void Spoil(Collider2D& other) {
        // Logged before the deed, while both objects are still there to give their names.
        ContactLines().push_back(object().name + " spoils " + other.object().name);
        switch (deed) {
            case Deed::Destroy:
                engine::Destroy(other.object());
                break;
            case Deed::Deactivate:
                other.object().SetActive(false);
                break;
            case Deed::DisableCollider:
                other.enabled(false);
                break;
            case Deed::DestroySelf:
                engine::Destroy(object());
                break;
        }
    }
};

TEST_F(Physics2DTest, ATriggerReportsEnterOnceToBothSides) {
    Harness game(
        [&](Scene& scene) {
            MakeWall(scene, "zone", {0, -3}, {4, 2}, true).Add<ContactLog>();
            MakeCrate(scene, "crate", {0, 0}, {0.5f, 0.5f}).Add<ContactLog>();
        },
        Physics2DModules());
    // Sixty steps drop the crate about 7.2, past the zone's span from y -2 to -4. It overlaps the
    // zone for many steps, but each side hears of it once.
    game.Step(60, kStep);  // falls in, through and out
    EXPECT_EQ(CountLines("crate enter zone"), 1);
    EXPECT_EQ(CountLines("zone enter crate"), 1);
    EXPECT_EQ(ContactLines().size(), 2u);
}

TEST_F(Physics2DTest, ACollisionTellsEachSideOfTheOtherFacingIt) {
    Ref<ContactLog> crate, floor;
    Harness game(
        [&](Scene& scene) {
            floor = MakeWall(scene, "floor", {0, -2}, {10, 1}).Add<ContactLog>();
            crate = MakeCrate(scene, "crate", {0, 0}).Add<ContactLog>();
        },
        Physics2DModules());
    game.Step(60, kStep);  // lands and rests
    // The floor was made first, so its listener is told first.
    EXPECT_EQ(ContactLines(), (std::vector<std::string>{"floor hit crate", "crate hit floor"}));
    // The collision kept from the callback is read here, after the steps have ended.
    const Collision2D& hit = crate->last;
    EXPECT_EQ(hit.collider.get(), floor->GetComponent<Collider2D>());
    EXPECT_EQ(hit.object.get(), &floor->object());
    // The other side is the floor, which has no body, so this is empty for the crate.
    EXPECT_FALSE(hit.rigidbody);
    // The velocity is the other side's less one's own. After a drop of 1 the crate falls at about
    // 4.4, so the still floor seems to rise at that speed, and the crate seems to fall from the
    // floor's side.
    EXPECT_GT(hit.relativeVelocity.y, 4);  // the floor comes up at the falling crate
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points at the listener: up for the crate, down for the floor.
    ExpectNear(hit.contacts[0].normal, {0, 1}, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].point.y, -1.5f, 0.05f);
    EXPECT_EQ(hit.contacts[0].thisCollider.get(), crate->GetComponent<Collider2D>());
    ExpectNear(floor->last.contacts[0].normal, {0, -1}, 1e-4f);
    EXPECT_EQ(floor->last.rigidbody.get(), crate->GetComponent<Rigidbody2D>());
    EXPECT_LT(floor->last.relativeVelocity.y, -4);
}

TEST_F(Physics2DTest, TheLayerMatrixLetsIgnoredLayersPassThrough) {
    Ref<Rigidbody2D> crate;
    Harness game(
        [&](Scene& scene) {
            MakeWall(scene, "floor", {0, -2}, {10, 1}).layer(9);
            SceneObject& c = MakeCrate(scene, "crate", {0, 0});
            c.Add<ContactLog>();
            crate = c.GetComponent<Rigidbody2D>();
        },
        Physics2DModules());
    game.Step(50, kStep);
    EXPECT_NEAR(crate->position().y, -1, 0.05f);  // resting on the floor
    Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): a pair of layers has no order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    // Only now does the setting touch this pair, since the crate was on another layer until here.
    crate->object().layer(8);  // a resting pair is parted too
    game.Step(50, kStep);
    // Fifty steps of free fall from y -1 take the crate to about -6.
    EXPECT_LT(crate->position().y, -4);
    Physics2D::IgnoreLayerCollision(9, 8, false);
    crate->object().layer(0);
    // Parting the pair added no line, so the landing is the only one.
    EXPECT_EQ(ContactLines(), std::vector<std::string>{"crate hit floor"});
}

TEST_F(Physics2DTest, AListenerMaySpoilEitherSideWithoutHarm) {
    for (Deed deed : {Deed::Destroy, Deed::Deactivate, Deed::DisableCollider, Deed::DestroySelf}) {
        SCOPED_TRACE(static_cast<int>(deed));
        // One test runs all four deeds, and lines left by one would be counted for the next.
        ContactLines().clear();
        Ref<SceneObject> zone, floor;
        std::vector<Ref<SceneObject>> crates;
        Harness game(
            [&](Scene& scene) {
                // The zone and the floor joined first, so their listeners hear first.
                zone = MakeWall(scene, "zone", {0, -2}, {10, 1}, true);
                zone->Add<Spoiler>().deed = deed;
                floor = MakeWall(scene, "floor", {0, -5}, {10, 1});
                floor->Add<Spoiler>().deed = deed;
                for (int i = 0; i < 3; ++i) {
                    SceneObject& crate = MakeCrate(scene, "crate", {i * 2.0f - 2, 0});
                    crate.Add<ContactLog>();
                    // Two logs on each crate: once the crate is spoiled, neither may report the
                    // contact, not just the first in line.
                    crate.Add<ContactLog>();
                    crates.emplace_back(crate);
                }
            },
            Physics2DModules());
        game.Step(80, kStep);
        // Each spoiled crate's own listeners were skipped.
        EXPECT_EQ(CountLines("crate enter zone"), 0);
        if (deed == Deed::DestroySelf) {
            EXPECT_EQ(CountLines("zone spoils crate"), 1);  // the zone went with its first contact
            EXPECT_FALSE(zone);
            // With the zone gone, the crates drop on to the floor, which likewise removes itself
            // at its first contact.
            EXPECT_EQ(CountLines("floor spoils crate"), 1);
        } else {
            EXPECT_EQ(CountLines("zone spoils crate"), 3);
            // Destroyed, inactive or without its collider, no crate can touch the floor after the
            // zone.
            EXPECT_EQ(CountLines("floor spoils crate"), 0);
        }
        for (const Ref<SceneObject>& crate : crates) {
            if (deed == Deed::Destroy) {
                // A Ref to a destroyed object turns false, so the list can still be walked.
                EXPECT_FALSE(crate);
            } else if (deed == Deed::Deactivate) {
                EXPECT_FALSE(crate->activeSelf());
            }
        }
    }
}

/// Sways its object along x and breathes its box, a little each step.
struct Sway : Component {
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        transform().localPosition({steps % 2 == 0 ? 0.1f : -0.1f, 0, 0});
        // The side switches between 4.2 and 4 while the middle moves by 0.2. The unit crate at the
        // origin stays well inside throughout, so a second enter could only come from the changes
        // to the shape.
        GetComponent<BoxCollider2D>()->size(Vector2(4, 4) * (steps % 2 == 0 ? 1.0f : 1.05f));
    }
};

TEST_F(Physics2DTest, AColliderThatMovesOnItsBodyOrChangesSizeStaysInContact) {
    Harness game(
        [&](Scene& scene) {
            SceneObject& zone = scene.CreateObject("zone");
            zone.Add<Rigidbody2D>().bodyType(RigidbodyType2D::Kinematic);
            zone.Add<ContactLog>();
            SceneObject& field = MakeWall(scene, "field", {0, 0}, {4, 4}, true);
            // As a child of the zone the field belongs to the zone's body, so the contact is
            // reported on both objects, first on the collider's own.
            field.transform().SetParent(&zone.transform());
            field.Add<Sway>();
            field.Add<ContactLog>();
            // Without gravity the crate does not leave the field by itself.
            MakeCrate(scene, "crate", {0, 0}).GetComponent<Rigidbody2D>()->gravityScale(0);
        },
        Physics2DModules());
    game.Step(20, kStep);
    EXPECT_EQ(ContactLines(), (std::vector<std::string>{"field enter crate", "zone enter crate"}));
}

TEST_F(Physics2DTest, AColliderThatComesBackTouchingBeginsAgain) {
    Ref<BoxCollider2D> zone;
    Harness game(
        [&](Scene& scene) {
            SceneObject& z = MakeWall(scene, "zone", {0, 0}, {4, 4}, true);
            z.Add<ContactLog>();
            zone = z.GetComponent<BoxCollider2D>();
            MakeCrate(scene, "crate", {0, 0}).GetComponent<Rigidbody2D>()->gravityScale(0);
        },
        Physics2DModules());
    game.Step(3, kStep);
    // The zone covers the crate from the start and nothing else moves it, so each logged line
    // comes from a change made to the zone: present at first, enabled again, then made solid.
    zone->enabled(false);
    game.Step(3, kStep);
    zone->enabled(true);
    game.Step(3, kStep);
    zone->isTrigger(false);  // now a solid: it pushes the crate out, and says so
    game.Step(3, kStep);
    // Only the zone has a log, so each of the three beginnings gives one line.
    EXPECT_EQ(ContactLines(),
              (std::vector<std::string>{"zone enter crate", "zone enter crate", "zone hit crate"}));
}

}  // namespace
