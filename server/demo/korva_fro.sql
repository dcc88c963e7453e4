-- Demo rows of the fleet schema: the carrier's two refrigerated trucks, the vehicles of the demo
-- load lists (plates ABC1D23 and EFG4H56, São Paulo).
INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg, peso_minimo_frota_balancao,
                                  peso_maximo_frota_balancao)
  VALUES (1, 'CAMINHÃO TOCO FRIGORÍFICO', 8000, 0, 16000);
INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, inscricao_estadual, uf)
  VALUES (21, 'Transportes Rápidos Ltda', '33222111000100', '177034569119', 'SP');
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, codigo_tipo, numero_placa,
                                   tipo_rodado, tipo_carroceria, rntrc, uf_placa, renavam, ativo_inativo,
                                   codigo_proprietario, tara_kg)
  VALUES (1, 'CAMINHÃO BAÚ FRIGORÍFICO', 8000, 1, 'ABC1D23', '03', '02', '12345678', 'SP', '00987654321', 'A', 21, 6500);
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, codigo_tipo, numero_placa,
                                   tipo_rodado, tipo_carroceria, rntrc, uf_placa, renavam, ativo_inativo,
                                   codigo_proprietario, tara_kg)
  VALUES (2, 'CAMINHÃO BAÚ FRIGORÍFICO', 8000, 1, 'EFG4H56', '03', '02', '12345678', 'SP', '00987654322', 'A', 21, 6400);

-- The shipping branch's own truck.
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, capacidade_carga, numero_placa, uf_placa,
                                   renavam, ativo_inativo, condicao_equipamento)
  VALUES (41, 'Caminhão baú 24.280', 14000, 'GHI5J67', 'SP', '01234567890', 'A', 'P');
