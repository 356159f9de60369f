Results: 
