"""The drawing kit every picture generator shares: SVG writing, colours and path shapes."""
