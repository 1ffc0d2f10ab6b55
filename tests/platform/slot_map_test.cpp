// SlotMap: ids read as empty once erased, even when the slot is reused.
#include <gtest/gtest.h>

#include <string>

#include "platform/SlotMap.h"

TEST(SlotMapTest, ErasedIdsStayEmptyWhenTheirSlotIsReused) {
    SlotMap<std::string> map;
    EXPECT_EQ(map.Get(SlotId{}), nullptr) << "a default id is empty";
    const SlotId a = map.Insert("a");
    const SlotId b = map.Insert("b");
    ASSERT_NE(map.Get(a), nullptr);
    EXPECT_EQ(*map.Get(b), "b");
    EXPECT_EQ(map.size(), 2u);

    EXPECT_TRUE(map.Erase(a));
    EXPECT_FALSE(map.Erase(a)) << "erasing twice does nothing";
    EXPECT_EQ(map.Get(a), nullptr);
    const SlotId c = map.Insert("c");
    EXPECT_EQ(c.index, a.index) << "the freed slot is reused";
    // Index and generation together make the id: the index alone would let the old id read the new
    // value.
    EXPECT_NE(c.generation, a.generation);
    EXPECT_EQ(map.Get(a), nullptr) << "the old id does not see the new value";
    EXPECT_EQ(*map.Get(c), "c");
    EXPECT_EQ(map.size(), 2u);

    int live = 0;
    // The walk by index has to skip empty slots, which read as null. Exactly two are live, b and
    // c, because c took over the slot of a.
    for (uint32_t i = 1; i < map.endIndex(); ++i) live += map.AtIndex(i) != nullptr;
    EXPECT_EQ(live, 2);
}
