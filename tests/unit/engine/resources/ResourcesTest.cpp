// Assets by path: one shared instance per path and type, and clear answers for a wrong path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Texture.hpp"

namespace {

// Holds a registry with one registered material; made_ counts the calls of its maker and errors_
// keeps the error lines, so tests can tell what was built and what was refused.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
    resources_.Register<engine::Material>("MaterialesIA/MaterialIA_3", [this] {
      ++made_;
      return std::make_shared<engine::Material>("MaterialIA_3");
    });
  }
  void TearDown() override {
    // The log is shared by the whole program and its sink holds a pointer to this fixture, so it
    // must be cleared before the fixture is destroyed.
    engine::Log::SetSink({});
    engine::Log::SetLevel(engine::LogLevel::Info);
  }

  engine::Resources resources_;
  int made_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(ResourcesTest, EveryLoadOfAPathSharesTheInstanceMadeByTheFirst) {
  EXPECT_EQ(made_, 0);  // lazily: nothing is made at registration
  auto first = resources_.Load<engine::Material>("MaterialesIA/MaterialIA_3");
  ASSERT_NE(first, nullptr);
  first->SetColor(engine::Color(1.0f, 0.0f, 0.0f));
  // The path is put together at run time, so the match has to be by its text and not by the
  // address of a literal.
  auto second = resources_.Load<engine::Material>(std::string("MaterialesIA/") + "MaterialIA_3");
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(second->color(), engine::Color(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(made_, 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, UnknownPathOrOtherTypeAnswersNullWithAnError) {
  EXPECT_EQ(resources_.Load<engine::Material>("MaterialesIA/MaterialIA_99"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("MaterialIA_99"), std::string::npos);

  // The path exists but holds a material: the load fails with an error of its own, and the maker
  // is not run, as made_ staying at 0 shows.
  EXPECT_EQ(resources_.Load<engine::Texture>("MaterialesIA/MaterialIA_3"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[1].find("another type"), std::string::npos);
  EXPECT_FALSE(resources_.Has<engine::Texture>("MaterialesIA/MaterialIA_3"));
  EXPECT_TRUE(resources_.Has<engine::Material>("MaterialesIA/MaterialIA_3"));
  EXPECT_EQ(made_, 0);
}

TEST_F(ResourcesTest, AMakerThatMakesNothingIsAskedAgainAndARegisterReplacesTheMaker) {
  int tries = 0;
  resources_.Register<engine::Texture>("Iconos/Clase_0", [&]() -> std::shared_ptr<engine::Texture> {
    ++tries;
    return nullptr;
  });
  EXPECT_EQ(resources_.Load<engine::Texture>("Iconos/Clase_0"), nullptr);
  EXPECT_EQ(resources_.Load<engine::Texture>("Iconos/Clase_0"), nullptr);
  // A null result is not cached: two loads ask the maker twice and log two errors.
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(errors_.size(), 2u);

  auto old_material = resources_.Load<engine::Material>("MaterialesIA/MaterialIA_3");
  // The material is already loaded, so registering must drop the shared instance along with its
  // maker; otherwise the next load would still answer the old one.
  resources_.Register<engine::Material>("MaterialesIA/MaterialIA_3",
                                        [] { return std::make_shared<engine::Material>("replacement"); });
  auto fresh = resources_.Load<engine::Material>("MaterialesIA/MaterialIA_3");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name, "replacement");
  EXPECT_EQ(old_material->name, "MaterialIA_3");  // who loaded the old one keeps it
}

}  // namespace
