/*
 * Checks reference counting from the single object up to the containers: autorelease and the
 * pool's drain, the creation helper, RefPtr, Vector and Map. Tracked counts its live instances, so
 * the tests can tell a deletion from a mere drop in the count. An object from create() starts with
 * one reference that the pool will release, so the expected counts include that one until the pool
 * is cleared.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"

namespace {

using engine::AutoreleasePool;

// Counts live instances so tests see deletion.
class Tracked : public engine::Ref {
public:
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    static Tracked* create() {
        // The lambda stands inside a member of Tracked and may therefore call the protected
        // init().
        return engine::createAutoreleased<Tracked>([](Tracked& t) { return t.init(); });
    }

protected:
    bool init(bool ok = true) { return ok; }
};
int Tracked::alive = 0;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drained before the counter is zeroed: a leftover Tracked that died later would push it
        // below zero.
        AutoreleasePool::getInstance()->clear();
        Tracked::alive = 0;
    }
    void TearDown() override {
        // Objects held by the pool alone die here, so whatever is still alive afterwards has a
        // reference nobody gave back.
        AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(Tracked::alive, 0) << "an object leaked";
    }
};

TEST_F(RefTest, AutoreleaseDrainReleasesOncePerCall) {
    auto* object = new Tracked();
    object->retain();
    // Each call queues one release and leaves the count alone. The two references, from new and
    // retain(), are both gone only after the drain.
    object->autorelease();
    object->autorelease();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, RetainedObjectSurvivesDrain) {
    auto* object = Tracked::create();
    ASSERT_NE(object, nullptr);
    object->retain();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    // Gives back the reference taken above; without it TearDown would report a leak.
    object->release();
}

// An object autoreleased by a destructor running inside the drain waits for the next drain.
class ReleasesOnDeath : public engine::Ref {
public:
    explicit ReleasesOnDeath(Tracked* t) : _t(t) {}
    // Hands the one reference that came with new to the pool, since _t was stored without a
    // retain.
    ~ReleasesOnDeath() override { _t->autorelease(); }
    Tracked* _t;
};

TEST_F(RefTest, AutoreleaseDuringDrainWaitsForNextDrain) {
    auto* tracked = new Tracked();
    (new ReleasesOnDeath(tracked))->autorelease();
    // Deletes the ReleasesOnDeath object, whose destructor adds tracked to the pool while the pool
    // is being drained.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(tracked));
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Tracked::alive, 0);
}

// Made only through create(): its constructor is private.
class Labelled : public Tracked {
public:
    // The label goes to the constructor and ok to init(), so a test can choose whether the
    // creation fails.
    static Labelled* create(int label, bool ok) {
        return engine::createAutoreleased<Labelled>([ok](Labelled& l) { return l.init(ok); }, label);
    }
    int label() const { return _label; }

private:
    // The constructor is private, so the creation helper needs this to build the object.
    friend class engine::Creation;
    explicit Labelled(int label) : _label(label) {}
    int _label;
};

TEST_F(RefTest, CreateAutoreleasedReleasesTheObjectWhenInitFails) {
    EXPECT_EQ(Labelled::create(7, false), nullptr);
    // Zero without any drain: the failed object is deleted before create() returns and is not left
    // to the pool.
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, CreateAutoreleasedHandsTheInitialisedObjectToThePool) {
    Labelled* made = Labelled::create(7, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->label(), 7);
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, CreateAutoreleasedWithoutInitialiserKeepsTheObject) {
    Tracked* made = engine::createAutoreleased<Tracked>(engine::noInit);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    auto* object = Tracked::create();
    {
        engine::RefPtr<Tracked> a(object);
        // One reference is the pool's and one is a's.
        EXPECT_EQ(object->getReferenceCount(), 2u);
        engine::RefPtr<Tracked> b = a;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // A move takes over b's reference, so the count stays at 3 and b is empty.
        engine::RefPtr<Tracked> c = std::move(b);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        EXPECT_FALSE(b);
        engine::RefPtr<Tracked>& alias = a;
        a = alias; // self-assignment keeps the object alive
        EXPECT_EQ(object->getReferenceCount(), 3u);
        c.reset();
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // Drops the pool's reference. The object now lives through a alone and dies at the end of
        // the block.
        AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(Tracked::alive, 1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, VectorRetainsWhatItHolds) {
    auto* a = Tracked::create();
    auto* b = Tracked::create();
    auto* c = Tracked::create();
    {
        engine::Vector<Tracked*> v;
        v.pushBack(a);
        v.pushBack(b);
        v.insert(0, c);
        v.pushBack(a);
        // The pool holds one reference and the vector one for each place the object takes, here
        // two.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_EQ(v.getIndex(c), 0);
        EXPECT_EQ(v.getIndex(a), 1);

        engine::Vector<Tracked*> copy = v;
        // The copy retains every element again: 3 + 2 = 5.
        EXPECT_EQ(a->getReferenceCount(), 5u);
        copy.clear();
        EXPECT_EQ(a->getReferenceCount(), 3u);

        // The order was c, a, b, a and is now c, b, a.
        v.eraseObject(a); // first occurrence only
        EXPECT_EQ(v.size(), 3u);
        EXPECT_EQ(v.back(), a);
        // Releases c and retains b a second time, which leaves b, b, a.
        v.replace(0, b);
        EXPECT_EQ(c->getReferenceCount(), 1u);
        EXPECT_EQ(b->getReferenceCount(), 3u);
        v.swap(size_t{0}, size_t{2});
        EXPECT_EQ(v.front(), a);
        // After the swap the order is a, b, b; this takes the last b away and the erase below
        // takes a.
        v.popBack();
        v.erase(size_t{0});
        EXPECT_EQ(v.size(), 1u);
        EXPECT_TRUE(v.contains(b));
        EXPECT_FALSE(v.contains(a));
        EXPECT_EQ(v.getIndex(a), -1);
        v.erase(size_t{7}); // out of range is ignored
        EXPECT_EQ(v.size(), 1u);
        // Reading past the end answers null.
        EXPECT_EQ(v.at(1), nullptr);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    AutoreleasePool::getInstance()->clear();
}

TEST_F(RefTest, VectorEraseAllOccurrencesAndMoves) {
    auto* a = Tracked::create();
    engine::Vector<Tracked*> v;
    for (int i = 0; i < 3; ++i) v.pushBack(a);
    engine::Vector<Tracked*> moved = std::move(v);
    // The move hands the three references over without new retains: three plus the pool's one.
    EXPECT_EQ(a->getReferenceCount(), 4u);
    moved.eraseObject(a, true);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

TEST_F(RefTest, MapRetainsValuesAndReleasesReplaced) {
    auto* a = Tracked::create();
    auto* b = Tracked::create();
    {
        engine::Map<std::string, Tracked*> map;
        map.insert("one", a);
        map.insert("two", a);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        // The key exists already, so its old value a is released and b retained in its place.
        map.insert("one", b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_EQ(map.at("one"), b);
        EXPECT_EQ(map.at("missing"), nullptr);
        // Looking up the missing key above has added no entry.
        EXPECT_EQ(map.size(), 2u);
        EXPECT_EQ(map.keys(a), std::vector<std::string>{"two"});
        EXPECT_EQ(map.erase("two"), 1u);
        EXPECT_EQ(map.erase("two"), 0u);
        EXPECT_EQ(a->getReferenceCount(), 1u);
        engine::Map<std::string, Tracked*> copy = map;
        // The pool, the map and its copy hold one reference each.
        EXPECT_EQ(b->getReferenceCount(), 3u);
    }
    EXPECT_EQ(b->getReferenceCount(), 1u);
}

} // namespace
