{
  "labels": {
    "enabled": true,
    // Shown in the top left corner.
    "formats": [
      { "enabled": true, "x": 10, "y": 40, "format": "{{battletype-key}}" }
    ]
  }
}
