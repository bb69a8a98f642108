/*
 * Checks how a type is found again from a stored name, even after it was renamed or moved to
 * another module. A name may carry a module, a version, generic arguments and an array suffix, and
 * the lookup takes these apart, replaces former names at each level and puts the result together
 * again. The sample types are registered under the module "Tests", and their former names come
 * from attributes or are added by hand.
 */
#include "sdk/foundation/reflection/ReflectionUtility.h"

#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/reflection/TypeNames.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora {
namespace {

using engine::TypeBuilder;
using engine::TypeOf;
using testing::ElementsAre;

struct ITool {
    virtual ~ITool() = default;
    virtual void Use() = 0;
};

struct Saw : ITool {
    static void Describe(TypeBuilder<Saw>& type) {
        type.Base<ITool>().Attribute(FormerlyKnownAsAttribute{"Old.Saw, Old"});
    }
    void Use() override {}
};

struct Jigsaw : Saw {};

// An ordinary struct whose registered name spells out a generic type with its argument. The former
// name has no argument, so the arguments of a stored name must be carried over to the new one.
struct BoxOfSaws {
    static void Describe(TypeBuilder<BoxOfSaws>& type) {
        type.Name("Box`1[[Velmora.Saw, Tests]]").Attribute(FormerlyKnownAsAttribute{"Crate, Old"});
    }
};

// Two types that share a full name, each in a module of its own.
struct FirstTool {
    static void Describe(TypeBuilder<FirstTool>& type) { type.Name("Shed.Tool"); }
};
struct SecondTool {
    static void Describe(TypeBuilder<SecondTool>& type) { type.Name("Shed.Tool"); }
};

class ReflectionUtilityTest : public SdkTest {
protected:
    ReflectionUtilityTest() { Register<Jigsaw, ITool, Saw, BoxOfSaws, std::array<Saw, 2>, std::array<BoxOfSaws, 2>>(); }
};

TEST_F(ReflectionUtilityTest, ResolvesStoredNames) {
    // A current name is found without its module, but a former one must be spelled as it was
    // registered, so "Old.Saw" alone finds nothing. "Crate`1[[Old.Saw, Old]][], Old" needs every
    // step: the array suffix is set aside, and the argument and the outer name are both replaced.
    // A generic name without an outer module is refused and logged.
    const std::pair<std::string, const engine::Type*> cases[] = {
        {"Velmora.Saw", &TypeOf<Saw>()},
        {"Velmora.Saw, Tests, Version=1.0.0.12, Culture=neutral, PublicKeyToken=null", &TypeOf<Saw>()},
        {"Velmora.Saw, Core", nullptr},
        {"Old.Saw, Old", &TypeOf<Saw>()},
        {"Old.Saw", nullptr},
        {"Old.Saw[], Old", &TypeOf<std::array<Saw, 2>>()},
        {"Crate`1[[Velmora.Saw, Tests]], Old", &TypeOf<BoxOfSaws>()},
        {"Box`1[[Old.Saw, Old]], Tests", &TypeOf<BoxOfSaws>()},
        {"Box`1[[Velmora.Jigsaw, Tests]], Tests", nullptr},
        {"Box`1[[Old.Saw, Old]]", nullptr},
        {"Box`1[[Old.Saw, Old]][], Tests", &TypeOf<std::array<BoxOfSaws, 2>>()},
        {"Crate`1[[Old.Saw, Old]][], Old", &TypeOf<std::array<BoxOfSaws, 2>>()},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), type) << name;
    EXPECT_TRUE(WasLogged("Generic types names are required to have assembly name specified"));
}

TEST_F(ReflectionUtilityTest, TakesStoredNamesApart) {
    using Utility::CreateGenericTypeName;
    using Utility::ParseGenericArguments;
    // Only commas between the outermost arguments separate them; the one inside the nested list
    // belongs to its argument.
    EXPECT_THAT(ParseGenericArguments("`2[[A, ModA],[L`1[[B, ModB]], ModC]]"),
                ElementsAre("A, ModA", "L`1[[B, ModB]], ModC"));
    EXPECT_THAT(ParseGenericArguments("[[A, ModA]]"), ElementsAre("A, ModA"));
    EXPECT_TRUE(ParseGenericArguments("").empty());

    // The separators of a version may be any character; the other parts go inside the arguments too.
    const std::pair<std::string, std::string> stripped[] = {
        {"Pair`2[[A, ModA, Version=1.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089],[B, ModB]], ModP, "
         "Version=2x3-4_5",
         "Pair`2[[A, ModA],[B, ModB]], ModP"},
        {"A, ModA, Culture=, Version=1.2.3", "A, ModA, Version=1.2.3"},
        {"A, Version=1.2.3.4.5", "A.5"},
    };
    for (const auto& [name, result] : stripped)
        EXPECT_EQ(ReflectionUtility::StripAssemblyFullyQualifiedTypeName(name), result) << name;

    // The arguments of the stored name replace those of the new one and go before its module. A
    // new name without arguments simply gets them appended.
    EXPECT_EQ(CreateGenericTypeName("New`1[[X, ModX]], ModN", "`1[[A, ModA]]"), "New`1[[A, ModA]], ModN");
    EXPECT_EQ(CreateGenericTypeName("New", "`1[[A, ModA]]"), "New`1[[A, ModA]]");
}

TEST_F(ReflectionUtilityTest, FormerNamesAddedByHandAreResolvedAndNeverTakenTwice) {
    // The version and culture are stripped before the type is looked up. This former name has no
    // module, so it is later found without one.
    ReflectionUtility::AddFormerTypeName("Velmora.Jigsaw, Tests, Version=1.0.0.0, Culture=neutral", "Older.Jigsaw");
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Older.Jigsaw"), &TypeOf<Jigsaw>());
    EXPECT_TRUE(ReflectionUtility::CreateInstance("Older.Jigsaw").Share<Jigsaw>());
    EXPECT_THROW(ReflectionUtility::AddFormerTypeName(TypeOf<Saw>(), "Older.Jigsaw"), ArgumentException);
    // A former name is refused even for the type that already has it. A refused call changes
    // nothing, as the lookup after it shows.
    EXPECT_THROW(ReflectionUtility::AddFormerTypeName(TypeOf<Saw>(), "Old.Saw, Old"), ArgumentException);
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Older.Jigsaw"), &TypeOf<Jigsaw>());
    // An unknown name gives an empty value, not an exception.
    EXPECT_FALSE(ReflectionUtility::CreateInstance("Nowhere.Jigsaw"));
}

TEST_F(ReflectionUtilityTest, OfTwoTypesWithOneNameTheFirstModuleWins) {
    Register([](engine::TypeRegistry& registry) {
        // The order of registration matters: a name without a module goes to Garden because it was
        // begun first, and Yard's type needs its module in the name.
        registry.BeginModule("Garden").Add<FirstTool>();
        registry.BeginModule("Yard").Add<SecondTool>();
    });
    EXPECT_EQ(ReflectionUtility::GetType("Shed.Tool"), &TypeOf<FirstTool>());
    EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames("Shed.Tool, Yard"), &TypeOf<SecondTool>());
}

TEST_F(ReflectionUtilityTest, DiscoversConcreteSubclassesInOrder) {
    const engine::Type* jigsaw = &TypeOf<Jigsaw>();
    const engine::Type* saw = &TypeOf<Saw>();
    // Indirect subclasses count, but the abstract ITool is left out, and so is the type asked
    // about.
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>()), ElementsAre(jigsaw, saw));
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(*saw), ElementsAre(jigsaw));
    // With these arguments the abstract base itself is returned, and the listed Jigsaw is
    // excluded.
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>(), true, true, "Tests", {jigsaw}, true),
                ElementsAre(&TypeOf<ITool>(), saw));
}

TEST_F(ReflectionUtilityTest, AModuleCanBeIgnoredOnlyBeforeTheFirstLookup) {
    EXPECT_TRUE(ReflectionUtility::TryRegisterIgnoredAssembly("Tests"));
    EXPECT_FALSE(ReflectionUtility::TryRegisterIgnoredAssembly("Tests"));
    // This first lookup closes the list of ignored modules, so "Core" is refused below. The second
    // "Tests" above was refused because it was already listed.
    EXPECT_TRUE(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>()).empty());
    EXPECT_FALSE(ReflectionUtility::TryRegisterIgnoredAssembly("Core"));
}

}  // namespace
}  // namespace Velmora
