#pragma once

// What a styled character of the text is, as far as pairing brackets is concerned: a bracket
// inside a string or a comment pairs with nothing.
enum class TokenClass
{
    Code,
    String,
    Comment,
};
