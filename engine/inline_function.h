// Callables for the depth searches without the heap: every case builds the parts of its checks
// (a batch builds them for every row), and each part's capacity is called many times.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <typename Signature, std::size_t Size> class InlineFunction;

//! A function object kept inside its owner: one of at most Size bytes that copies as its bytes
//! (a lambda capturing numbers, spans and plain structs by value), never on the heap, unlike a
//! std::function of the same. Empty until one is given.
template <typename R, typename... Args, std::size_t Size> class InlineFunction<R(Args...), Size> {
public:
    InlineFunction() = default;

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>,
                 InlineFunction> && std::is_invocable_r_v<R, const F&, Args...>)
        InlineFunction(const F& function) // NOLINT(google-explicit-constructor): as std::function
    {
        static_assert(sizeof(F) <= Size, "the function object does not fit: raise Size");
        static_assert(alignof(F) <= alignof(std::max_align_t));
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
            "only a function object that copies as its bytes is kept inline");
        ::new (static_cast<void*>(m_storage)) F(function);
        m_call = [](const void* storage, Args... args) -> R {
            return (*std::launder(static_cast<const F*>(storage)))(std::forward<Args>(args)...);
        };
    }

    InlineFunction(const InlineFunction& other) { *this = other; }
    InlineFunction& operator=(const InlineFunction& other)
    {
        std::memcpy(m_storage, other.m_storage, Size);
        m_call = other.m_call;
        return *this;
    }

    R operator()(Args... args) const { return m_call(m_storage, std::forward<Args>(args)...); }
    explicit operator bool() const { return m_call != nullptr; }

private:
    alignas(std::max_align_t) unsigned char m_storage[Size] {};
    R (*m_call)(const void*, Args...) = nullptr;
};

template <typename Signature> class FunctionRef;

//! A callable borrowed for the length of a call, whatever holds it (a function, a lambda, an
//! InlineFunction, a std::function): a pointer to it and one to its call, nothing copied.
template <typename R, typename... Args> class FunctionRef<R(Args...)> {
public:
    template <typename F>
    requires(
        !std::is_same_v<std::remove_cvref_t<F>,
            FunctionRef> && !std::is_function_v<F> && std::is_invocable_r_v<R, const F&, Args...>)
        FunctionRef(const F& function) // NOLINT(google-explicit-constructor): borrowed for the call
        : m_object(&function)
        , m_call([](const void* object, Args... args) -> R {
            return (*static_cast<const F*>(object))(std::forward<Args>(args)...);
        })
    {
    }

    R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

private:
    const void* m_object;
    R (*m_call)(const void*, Args...);
};
