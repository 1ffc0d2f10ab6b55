#pragma once
// A fresh in-memory key-value store and a fresh save store for each test.
#include <gtest/gtest.h>

#include "platform/KeyValueStore.h"
#include "save/SaveManager.h"

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        SaveManager::Initialize();
    }
    void TearDown() override {
        SaveManager::Initialize();
        PlayerPrefs::Install(nullptr);
    }
    static SaveManager& Save() { return SaveManager::Current(); }
    static int Stored(const std::string& key, int fallback = 0) { return PlayerPrefs::GetInt(key, fallback); }
};
