/*
 * Checks the type descriptions that let code create objects, call methods and read fields by name.
 * Animal and Parrot list their members in Describe, TypeOf yields the resulting type, and Value
 * carries objects and arguments of any type between them. The registry then finds types by name,
 * and ReadText turns text into typed values.
 */
#include <gmock/gmock.h>

#include "engine/core/Static.h"
#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using testing::ElementsAre;

enum class Mood { Unknown = -1, Calm, Wild = 7 };

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct Animal : Object {
    static void Describe(TypeBuilder<Animal>& type) {
        // The type and its field carry different ranges, so a test can tell which of the two it
        // was given.
        type.Attribute(Range{1, 2}).Field("legs", &Animal::legs, Range{0, 8}).Method("Grow", &Animal::Grow);
    }
    void Grow(int more) { legs += more; }
    int legs = 4;
};

// It has no Describe of its own and inherits Animal's, yet must still count as a type with its own
// name.
struct Snake : Animal {};

// Animal is the second base, so its part does not start where the Parrot does, and reaching its
// members needs an adjusted pointer.
struct Parrot : IGreeter, Animal {
    static void Describe(TypeBuilder<Parrot>& type) {
        type.Base<Animal, IGreeter>()
            .Constructor<std::string>()
            .Property("word", &Parrot::Greet, [](Parrot& parrot, std::string_view word) { parrot.word = word; })
            .Field("mate", &Parrot::mate)
            .Field("tricks", &Parrot::tricks)
            .Field("onTalk", &Parrot::onTalk);
    }
    explicit Parrot(std::string word = {}) : word(std::move(word)) {}
    std::string Greet() const override { return word; }

    std::string word;
    std::shared_ptr<Animal> mate;
    List<bool> tricks;
    Delegate<int> onTalk;
};

class TypeTest : public testing::Test {
    // Undoes global registrations, such as the colour reader added to the current registry below,
    // before the next test.
    void TearDown() override { ResetStatics(); }
};

TEST_F(TypeTest, ReachesInheritedMembersThroughASecondBase) {
    const Type& type = TypeOf<Parrot>();
    const Value parrot = type.Create(std::array{Value::Holding<std::string>("hello")});
    type.FindMethod("Grow", 1)->Invoke(parrot, std::array{Value::Holding(2)});

    EXPECT_EQ(parrot.Get<IGreeter>().Greet(), "hello");
    // Four legs from the initializer and two grown make 6. The maximum of 8 comes from the field's
    // own range, not from the type's, which ends at 2.
    EXPECT_EQ(type.FindField("legs")->Get(parrot).ToText(), "6");
    EXPECT_EQ(type.FindField("legs")->attributes.Find<Range>()->max, 8);
    EXPECT_TRUE(type.AllAttributes().Has<Range>());
    // Parrot inherits the range from Animal but declares none itself.
    EXPECT_FALSE(type.OwnAttributes().Has<Range>());
    // A reference to the base still leads to the object's real type.
    EXPECT_EQ(Value::Of(parrot.Get<Animal>()).GetType(), type);
    EXPECT_THROW(type.Create(std::array{Value::Holding(1)}), std::invalid_argument);
}

TEST_F(TypeTest, CopiesAPolymorphicClassFieldByField) {
    Parrot parrot("hi");
    parrot.tricks = {true, false, true};
    parrot.mate = std::make_shared<Parrot>();

    const Value copy = Value::Of(parrot).Copy();

    EXPECT_EQ(copy.Get<Parrot>().word, "hi");
    EXPECT_EQ(copy.Get<Parrot>().tricks, parrot.tricks);
    // Shared pointers compare by address, so the copy shares its mate with the original.
    EXPECT_EQ(copy.Get<Parrot>().mate, parrot.mate);
}

TEST_F(TypeTest, RegistryFindsThinSubclassesByName) {
    TypeRegistry registry;
    registry.BeginModule("Zoo").Add<Snake, Parrot, IGreeter>();

    EXPECT_EQ(registry.Find("engine.Snake"), &TypeOf<Snake>());
    EXPECT_EQ(registry.FindDerived(TypeOf<Animal>(), "Snake"), &TypeOf<Snake>());
    // Snake exists but is no IGreeter, so the search by base leaves it out.
    EXPECT_EQ(registry.FindDerived(TypeOf<IGreeter>(), "Snake"), nullptr);
    EXPECT_EQ(registry.ModuleOf(TypeOf<Parrot>()), "Zoo");
    EXPECT_TRUE(TypeOf<IGreeter>().IsInterface());
}

TEST_F(TypeTest, ReadsValuesFromText) {
    // Names are matched without regard to case, and the values -1 and 7 need not follow on each
    // other.
    EXPECT_THAT(ReadText<List<Mood>>("wild, Unknown"), ElementsAre(Mood::Wild, Mood::Unknown));
    // Missing parts become 0, but a single number fills all three.
    EXPECT_THAT(ReadText<std::vector<Vec3>>("1, 2; 3"), ElementsAre(Vec3(1, 2, 0), Vec3(3)));
    EXPECT_EQ((ReadText<std::map<std::string, std::optional<float>>>("a: 0.1, b:")),
              (std::map<std::string, std::optional<float>>{{"a", 0.1f}, {"b", {}}}));
    EXPECT_THAT((ReadText<std::array<int, 2>>("1 2")), ElementsAre(1, 2));
    EXPECT_THAT(ReadText<std::set<int>>("2 1 2"), ElementsAre(1, 2));
    // The last two digits are the alpha, here 0.
    EXPECT_EQ(ReadText<Color>("#FF000000"), Color(1, 0, 0, 0));

    EXPECT_THROW(ReadText<Mood>("Sad"), std::invalid_argument);
    // 256 is one more than the type holds and is refused instead of wrapping to 0.
    EXPECT_THROW(ReadText<std::uint8_t>("256"), std::invalid_argument);
    EXPECT_THROW(ReadText<float>("1x"), std::invalid_argument);
    EXPECT_THROW(ReadText<Vec2>("1 2 3"), std::invalid_argument);

    TypeRegistry::Current().Reader<Color>([](std::string_view) { return Color::Black(); });
    // The new reader also serves colours inside a list.
    EXPECT_THAT(ReadText<List<Color>>("night"), ElementsAre(Color::Black()));
}

}  // namespace
}  // namespace engine
