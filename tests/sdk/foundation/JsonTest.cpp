/*
 * Takes JSON through its stages: text to a property tree and back, text to described objects and
 * back, and types to a schema. The sample structs declare their fields in Describe, and the
 * attributes given there decide which names are read and written. Most tests compare whole
 * strings, so field order and the spelling of each value are part of what is fixed here.
 */
#include "sdk/foundation/json/Json.h"

#include <any>

#include "sdk/foundation/config/SerializedConfigNode.h"
#include "sdk/foundation/json/schema/JsonSchemaGenerator.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::TypeBuilder;
using engine::TypeOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Rank { First, Second };

// Abstract, so an object behind this type can be read only if the text records which concrete type
// to make.
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

struct Polygon : IShape {
    static void Describe(TypeBuilder<Polygon>& type) {
        type.Name("Polygon").Base<IShape>().Field("corners", &Polygon::corners);
    }
    int Corners() const override { return corners; }
    int corners = 3;
};

// Each attribute changes one rule: "n" is also read from "old", "hidden" is private and left out,
// "text" is private but let in under the name "t", and "ratio" is written in quotes.
struct Scalars {
    static void Describe(TypeBuilder<Scalars>& type) {
        type.Name("Scalars")
            .Field("n", &Scalars::n, FormerlySerializedAsAttribute{"old"})
            .Field("hidden", &Scalars::hidden, engine::Private{})
            .Field("text", &Scalars::text, engine::Private{}, SerializeToJsonAttribute{},
                   SerializeToJsonAsAttribute{"t"})
            .Field("ratio", &Scalars::ratio, SerializeToJsonAsStringAttribute{})
            .Field("letter", &Scalars::letter)
            .Field("rank", &Scalars::rank)
            .Field("date", &Scalars::date)
            .Field("span", &Scalars::span);
    }
    int n = 1;
    int hidden = 2;
    std::optional<std::string> text = "x";
    float ratio = 1.5f;
    char letter = 'A';
    Rank rank = Rank::Second;
    // The 250 milliseconds are lost in writing: the text ends at 13:45:00.
    engine::DateTime date = engine::DateTime(2024, 5, 1, 13, 45).AddMilliseconds(250);
    // 26 hours are written as one day and two hours, "1.02:00:00".
    engine::TimeSpan span = engine::TimeSpan::FromHours(26);
};

struct Drawing {
    static void Describe(TypeBuilder<Drawing>& type) {
        type.Field("shape", &Drawing::shape)
            .Field("grid", &Drawing::grid)
            .Field("scores", &Drawing::scores)
            .Field("tags", &Drawing::tags);
    }
    std::shared_ptr<IShape> shape;
    std::array<std::array<int, 2>, 2> grid{};
    // An enum used as a key is written by name ("Second"), although the same enum as a field value
    // is written as a number.
    std::map<Rank, int> scores;
    std::vector<std::string> tags;
};

// The shapes are marked as generic, so they travel in the node's generic data and are not written
// straight from the vector.
struct Gallery : Config::SerializedConfigNode {
    static void Describe(TypeBuilder<Gallery>& type) {
        type.Base<SerializedConfigNode>().Field("shapes", &Gallery::shapes, GenericObjectAttribute{});
    }
    std::string Key() const override { return "gallery"; }
    std::vector<std::shared_ptr<IShape>> shapes;
};

class JsonTest : public SdkTest {
protected:
    JsonTest() { Register<Polygon, Scalars>(); }
};

TEST_F(JsonTest, TextSurvivesParsingAndWriting) {
    const std::pair<std::string, std::string> cases[] = {
        {R"( [1, "2", {"a": null}] )", R"([1,"2",{"a":null}])"},
        {R"([{"a":1},2])", R"([2,{"a":1}])"},
        {R"({"n":-0.5E-3,"bad":01,"worse":1e+,"t":tru})", R"({"n":-0.5E-3,"bad":"01","worse":"1e+","t":"tru"})"},
        {R"({"a\"b":"\n\/\u2028\ud83d\ude00é\\"})", R"({"a\"b":"\n/\u2028😀é\\"})"},
        {"", "{}"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(text)), written);
    EXPECT_TRUE(WasLogged("The value tru is not a proper unescaped value"));
    // The key ends in an escaped backslash, which must not be taken for an escape of the closing
    // quote. Braces and colons inside strings must cause no line breaks.
    EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"k\\":"a: {b}\"","l":[1,2]})"),
              "{\n\t\"k\\\\\": \"a: {b}\\\"\",\n\t\"l\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST_F(JsonTest, MalformedTextIsRejected) {
    // The last case nests 100,000 arrays: it has to end in an exception and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":"\q"})", "'q' (113) is not a valid escaped character!"},
        {R"({"a":"\u12G4"})", "'0x12G4' can not be parsed"},
        {R"({:1})", "JSON error at '1' '{:1}': Read a ':' character, but there is no key"},
        {R"({"a":1"})", "currently parsing unenquoted value"},
        {R"({a:1})", "Read a 'a' character"},
        {R"({"a":[1})", "Read a '}' character"},
        {R"({"a":{"b":"c)", "ends too soon"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::GetPropertyTreeFromJson(text); },
                    ThrowsMessage<InvalidJsonFormatException>(HasSubstr(message)));
    }
}

TEST_F(JsonTest, ScalarsHaveTheirFixedSpelling) {
    EXPECT_EQ(Json::SerializeToString(Scalars()),
              R"({"n":1,"t":"x","ratio":"1.5","letter":65,"rank":1,"date":"2024-05-01T13:45:00","span":"1.02:00:00"})");

    // "old" fills n, the private field keeps its 2, and unknown names are skipped. Brackets mean a
    // negative number and the comma groups thousands, so "(1,000.5)" gives -1000.5. The letter "7"
    // is stored as its code, 55.
    const auto read = Json::DeserializeFromString<Scalars>(
        R"json({"old":5,"hidden":9,"t":"null","ratio":"(1,000.5)","letter":"7","rank":"First","date":"2030-01-02T03:04:05","span":"-00:01:30.5","more":{}})json");
    EXPECT_EQ(read->hidden, 2);
    EXPECT_EQ(
        Json::SerializeToString(read),
        R"({"n":5,"t":null,"ratio":"-1000.5","letter":55,"rank":0,"date":"2030-01-02T03:04:05","span":"-00:01:30.5000000"})");
    // By default the quoted word "null" is read as no value; this treatment keeps it as text.
    EXPECT_EQ(Json::DeserializeFromString<Scalars>(R"({"t":"null"})", StringNullTreatment::NullToString)->text, "null");
}

TEST_F(JsonTest, ABadNumberBecomesZeroButABadEnumeratorThrows) {
    EXPECT_EQ(Json::DeserializeFromString<Scalars>(R"({"n":"abc"})")->n, 0);
    EXPECT_TRUE(WasLogged("Can't parse and match type for field: n with value 'abc'"));
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, which is also the field's default, so
    // 0 rules out both.
    EXPECT_EQ(Json::DeserializeFromString<Scalars>(R"({"n":4294967297})")->n, 0);
    // A number is accepted even if no enumerator has it, but a name must match in case.
    EXPECT_EQ(Json::DeserializeFromString<Scalars>(R"({"rank":7})")->rank, Rank{7});
    EXPECT_THROW(Json::DeserializeFromString<Scalars>(R"({"rank":"first"})"), ArgumentException);
}

TEST_F(JsonTest, CollectionsAndSubclassesComeBack) {
    const std::string text =
        R"({"shape":{"core_InstanceType":"Polygon, Tests","corners":5},"grid":[[1,2],[3,4]],"scores":{"Second":1},"tags":["a"]})";
    const auto drawing = Json::DeserializeFromString<Drawing>(text);
    EXPECT_EQ(drawing->shape->Corners(), 5);
    EXPECT_EQ(Json::SerializeToString(*drawing), text);

    // Without a declared type the number 2 comes back as the string "2", while null and the order
    // of the list are kept.
    const auto untyped = Json::DeserializeFromString<std::any>(R"({"list":[{"a":null},2]})");
    EXPECT_EQ(Json::SerializeToString(*untyped), R"({"list":[{"a":null},"2"]})");
}

TEST_F(JsonTest, ARecordedTypeThatDoesNotFitIsIgnored) {
    // Scalars is no Polygon, so the declared type is made instead and the remaining fields are
    // still read.
    const engine::Value read =
        Json::DeserializeFromString(TypeOf<Polygon>(), R"({"core_InstanceType":"Scalars","corners":4})");
    EXPECT_EQ(read.Get<Polygon>().corners, 4);
}

TEST_F(JsonTest, GenericFieldsAreWrittenFromTheGenericData) {
    Gallery authored;
    authored.shapes = {std::make_shared<Polygon>()};
    // The generic data must be filled before OnWillSerialize, which turns it into the serialized
    // form copied below.
    GenericDataBuilder::FillGenericDataForObject(authored, engine::Value::Of(authored), *authored.GenericData());
    authored.OnWillSerialize();

    Gallery loaded;
    loaded.serializedGenericData = authored.serializedGenericData;
    // The vector of `loaded` is empty, so the polygon in the output can come only from the generic
    // data.
    EXPECT_EQ(JsonSerializer::Serialize(engine::Value::Of(loaded), "", {{&typeid(Config::DontSerializeToConfig)}}),
              R"({"shapes":[{"core_InstanceType":"Polygon, Tests","corners":3}]})");
}

TEST_F(JsonTest, TheSchemaReachesEveryPossibleType) {
    const Schema schema = JsonSchemaGenerator::Generate(TypeOf<Drawing>());

    // Drawing mentions only IShape. The schema lists the concrete Polygon in its place and
    // describes Polygon's own fields too.
    EXPECT_THAT(schema.GetFieldDefinition("shape", TypeOf<Drawing>())->possibleTypesId, ElementsAre("Polygon"));
    EXPECT_THAT(schema.GetFieldDefinition("corners", TypeOf<Polygon>())->possibleTypesId, ElementsAre("int"));
    EXPECT_EQ(schema.GetTypeDefinitionForRef("List<string>")->type, SchemaTypes::Array);
    EXPECT_EQ(schema.GetTypeDefinitionForRef("string")->type, SchemaTypes::String);
}

}  // namespace
}  // namespace Velmora::Serialization::Json
