/*
 * Runs a Box2D world on behalf of the scene. Each registered collider has one PhysicsBody, and a
 * step drops the bodies of dead colliders, copies nodes and components into the world, advances
 * it, copies the results back and only then reports the contacts found. Advance cuts game time
 * into such steps of fixed length and carries the remainder over to the next frame.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <list>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Things grow from scale zero, but a shape needs some extent.
constexpr float kSmallestExtent = 0.01f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// The simulation's twin of one collider: it reads the components before a step and moves the node after it.
class PhysicsBody {
public:
    PhysicsBody(b2World& world, Ref<Collider2D> owner) : collider(std::move(owner)) {
        b2BodyDef definition;
        // The world keeps this address, so the object must stay where it is. Hence copying is
        // deleted and the bodies live in a std::list.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        body_ = world.CreateBody(&definition);

        b2CircleShape circle;
        b2PolygonShape box;
        // Only the kind of shape is settled here. CreateFixture copies the shape, and the first
        // ReadShape gives it its real extent, because extent_ starts at zero and so differs.
        box.SetAsBox(kSmallestExtent, kSmallestExtent);
        b2FixtureDef fixture;
        fixture.shape = collider.As<CircleCollider2D>() ? static_cast<b2Shape*>(&circle) : &box;
        fixture.friction = collider->friction;
        fixture.restitution = collider->bounciness;
        body_->CreateFixture(&fixture);
    }
    PhysicsBody(const PhysicsBody&) = delete;
    ~PhysicsBody() { body_->GetWorld()->DestroyBody(body_); }

    static const PhysicsBody& Of(b2Fixture& fixture) {
        return *reinterpret_cast<PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
    }

    void ReadComponents() {
        const Node& node = *collider->GetNode();
        rigidbody_ = node.Find<Rigidbody2D>();
        const bool resized = ReadShape(glm::abs(Vec2(node.WorldScale())));
        // lastPlace_ is the node's place as the body last knew it, so a difference means that
        // something other than MoveNode moved it. It starts as a zero matrix, which makes the
        // first call place the body. A resized shape needs SetTransform as well, since that
        // refreshes its bounds in the broad phase.
        if (resized || node.WorldMatrix() != lastPlace_) {
            const Vec3 right = node.Right();
            // The angle is that of the node's right axis in the plane: a right of (0, 1) gives 90
            // degrees.
            body_->SetTransform(ToBox2D(node.Position()), std::atan2(right.y, right.x));
            body_->SetAwake(true);
            lastPlace_ = node.WorldMatrix();
        }
        if (rigidbody_) ReadMotion(*rigidbody_);
    }

    void MoveNode() {
        if (!rigidbody_) return;
        rigidbody_->velocity = FromBox2D(body_->GetLinearVelocity());
        // A kinematic node stays where other code puts it, and a sleeping body has not moved.
        if (rigidbody_->isKinematic || !body_->IsAwake()) return;
        Node& node = *collider->GetNode();
        node.SetPosition({FromBox2D(body_->GetPosition()), node.Position().z});
        node.SetRotation(AngleAxis(glm::degrees(body_->GetAngle()), kForward));
        // Remembered so that the next ReadComponents does not take this move for one made from
        // outside.
        lastPlace_ = node.WorldMatrix();
    }

    const Ref<Collider2D> collider;

private:
    // Changes the shape in place, since a new fixture would report every contact again. True if it changed.
    bool ReadShape(Vec2 scale) {
        const auto circle = collider.As<CircleCollider2D>();
        // A circle follows the larger scale: radius 0.5 at scale (2, 3) becomes 1.5. A box's size
        // is its full extent while SetAsBox wants halves, so size (1, 2) at scale 2 becomes (1,
        // 2).
        const Vec2 wanted = circle ? Vec2(std::max(circle->leastRadius, circle->radius * std::max(scale.x, scale.y)))
                                   : collider.As<BoxCollider2D>()->size * scale * 0.5f;
        const Vec2 extent = glm::max(wanted, kSmallestExtent);
        // Stores the new extent and compares the one it replaces, so an unchanged shape costs no
        // further work.
        if (std::exchange(extent_, extent) == extent) return false;
        b2Shape& shape = *body_->GetFixtureList()->GetShape();
        if (circle) {
            shape.m_radius = extent.x;
        } else {
            static_cast<b2PolygonShape&>(shape).SetAsBox(extent.x, extent.y);
        }
        return true;
    }

    void ReadMotion(Rigidbody2D& rigidbody) {
        const b2BodyType type = rigidbody.isKinematic ? b2_kinematicBody : b2_dynamicBody;
        // This comes before the mass is set, because SetType recomputes the mass from the fixtures
        // and would overwrite it.
        if (body_->GetType() != type) body_->SetType(type);
        if (rigidbody.isKinematic) {
            rigidbody.velocity = {};
            body_->SetAngularVelocity(0);
        }
        b2MassData unit;
        // Measured at density 1 to learn the inertia of the shape, which is then scaled to the
        // wanted mass. A box of 2 by 2 has mass 4 and inertia 8/3, so a mass of 3 gives an inertia
        // of 2. The smallest extent keeps the divisor above zero.
        body_->GetFixtureList()->GetShape()->ComputeMass(&unit, 1);
        const b2MassData mass{rigidbody.mass, b2Vec2(0, 0), unit.I * rigidbody.mass / unit.mass};
        body_->SetMassData(&mass);
        body_->SetGravityScale(rigidbody.gravityScale);
        body_->SetLinearDamping(rigidbody.linearDamping);
        body_->SetAngularDamping(rigidbody.angularDamping);
        // Velocity makes a round trip: MoveNode writes it to the component after a step, code may
        // change it there, and it comes back here before the next.
        body_->SetLinearVelocity(ToBox2D(rigidbody.velocity));
        // Taken out as it is read, so a force acts in one step only, even when a frame runs
        // several.
        const Vec2 force = std::exchange(rigidbody.force_, Vec2(0));
        if (force != Vec2(0)) body_->ApplyForceToCenter(ToBox2D(force), true);
    }

    b2Body* body_;
    Ref<Rigidbody2D> rigidbody_;
    Vec2 extent_{0};
    Mat4 lastPlace_{0};
};

namespace {

struct Simulation final : b2ContactListener {
    Simulation() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override {
        // Called from inside world.Step, while the world is locked against changes, so the contact
        // is only noted here and raised after the step.
        contacts.emplace_back(PhysicsBody::Of(*contact->GetFixtureA()).collider,
                              PhysicsBody::Of(*contact->GetFixtureB()).collider);
    }

    void Step() {
        // A doomed node has left the game already: it must not touch anything in the frame's later steps.
        bodies.remove_if([](const PhysicsBody& body) {
            return !body.collider || !body.collider->IsLive() || body.collider->GetNode()->IsDoomed();
        });
        for (PhysicsBody& body : bodies) body.ReadComponents();
        world.Step(Physics2D::kStep, kVelocityIterations, kPositionIterations);
        for (PhysicsBody& body : bodies) body.MoveNode();
        // The list is moved out first, so the loop does not depend on what the handlers do to
        // contacts.
        for (const auto& [first, second] : std::exchange(contacts, {})) {
            first->Touched.RaiseGuarded("a contact", second);
            second->Touched.RaiseGuarded("a contact", first);
        }
    }

    // Declared before bodies and therefore destroyed after them, since each PhysicsBody destroys
    // its b2Body through the world.
    b2World world{b2Vec2(0, -kGravity)};
    std::list<PhysicsBody> bodies;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> contacts;
    double owedSeconds = 0;
};

Static<Simulation> simulation;

}  // namespace

void Physics2D::Advance(float seconds) {
    // Time is not saved up while there are no bodies, so the first collider does not start with a
    // backlog of steps.
    if (simulation->bodies.empty()) return;
    simulation->owedSeconds += seconds;
    // A frame of 0.02 s is 2.4 steps of 1/120 s: two are run, and about 0.0033 s stays owed.
    while (Time::Reached(simulation->owedSeconds, kStep)) {
        simulation->owedSeconds -= kStep;
        simulation->Step();
    }
}

void Physics2D::Add(Ref<Collider2D> collider) {
    if (std::ranges::count(simulation->bodies, collider, &PhysicsBody::collider) == 0) {
        simulation->bodies.emplace_back(simulation->world, std::move(collider));
    }
}

}  // namespace engine
