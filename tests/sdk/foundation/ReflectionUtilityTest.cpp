#include "sdk/foundation/reflection/ReflectionUtility.h"

#include "sdk/foundation/core/ServiceAttributes.h"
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

struct BoxOfSaws {
    static void Describe(TypeBuilder<BoxOfSaws>& type) {
        type.Name("Box`1[[Velmora.Saw, Tests]]").Attribute(FormerlyKnownAsAttribute{"Crate, Old"});
    }
};

class ReflectionUtilityTest : public SdkTest {
protected:
    ReflectionUtilityTest() { Register<Jigsaw, ITool, Saw, BoxOfSaws, std::array<Saw, 2>>(); }
};

TEST_F(ReflectionUtilityTest, ResolvesStoredNames) {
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
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ReflectionUtility::GetTypeIncludingFormerNames(name), type) << name;
    EXPECT_TRUE(WasLogged("Generic types names are required to have assembly name specified"));
}

TEST_F(ReflectionUtilityTest, DiscoversConcreteSubclassesInOrder) {
    const engine::Type* jigsaw = &TypeOf<Jigsaw>();
    const engine::Type* saw = &TypeOf<Saw>();
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>()), ElementsAre(jigsaw, saw));
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(*saw), ElementsAre(jigsaw));
    EXPECT_THAT(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>(), true, true, "Tests", {jigsaw}, true),
                ElementsAre(&TypeOf<ITool>(), saw));
}

TEST_F(ReflectionUtilityTest, AModuleCanBeIgnoredOnlyBeforeTheFirstLookup) {
    EXPECT_TRUE(ReflectionUtility::TryRegisterIgnoredAssembly("Tests"));
    EXPECT_TRUE(ReflectionUtility::GetInheritingTypes(TypeOf<ITool>()).empty());
    EXPECT_FALSE(ReflectionUtility::TryRegisterIgnoredAssembly("Core"));
}

}  // namespace
}  // namespace Velmora
