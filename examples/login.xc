/**
 * Login screen.
 */
{
  "login": {
    // Skip the intro video.
    "skipIntro": true,
    "saveLastServer": false,
    "pingServers": {
      "enabled": true,
      "updateInterval": 10000,
      "x": 5,
      "y": 30
    }
  }
}
