/**
 * Colours used by the other files.
 */
{
  "colors": {
    "system": {
      "ally_alive": "0x96FF00",
      "enemy_alive": "0xF50800"
    }
  }
}
