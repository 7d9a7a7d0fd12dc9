// The ownership tree: a component owns the components made with it as their owner and destroys them,
// the last made first, when it is destroyed itself.
#pragma once

#include <memory>
#include <utility>
#include <vector>

class TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)).get(); }

    // Makes a component owned by this one; the pointer returned borrows it.
    template <class T, class... Args>
    T* Create(Args&&... args)
    {
        auto component = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* borrowed = component.get();
        components_.push_back(std::move(component));
        return borrowed;
    }

protected:
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
