-- Schema KORVA_FRO: the fleet.

-- Fleet types with their tolerated weight difference against the scale (both above 0 to apply).
CREATE TABLE korva_fro.tipo_frota (
  codigo_tipo                NUMBER(10) NOT NULL,
  peso_maximo_frota_balancao NUMBER(15,3),
  peso_minimo_frota_balancao NUMBER(15,3),
  CONSTRAINT pk_tipo_frota PRIMARY KEY (codigo_tipo)
);

-- Vehicles (equipment) of the fleet: description, load capacity and fleet type.
CREATE TABLE korva_fro.equipamento (
  codigo_equipamento    NUMBER(10) NOT NULL,
  descricao_equipamento VARCHAR2(100),
  capacidade_carga      NUMBER(15,3),
  codigo_tipo           NUMBER(10),
  CONSTRAINT pk_equipamento PRIMARY KEY (codigo_equipamento)
);

-- What the transport-management integration sends of a vehicle: plate, wheel and body type
-- codes ('01'…), carrier registration, state of the plate and registry number; the fleet type's name.
ALTER TABLE korva_fro.equipamento ADD (
  numero_placa    VARCHAR2(10),
  tipo_rodado     VARCHAR2(2),
  tipo_carroceria VARCHAR2(2),
  rntrc           VARCHAR2(20),
  uf_placa        VARCHAR2(2),
  renavam         VARCHAR2(20)
);

ALTER TABLE korva_fro.tipo_frota ADD descricao VARCHAR2(100);

-- The fleet type's capacity in kilograms (shown when a load list has no own vehicle) and the
-- vehicle's state ('A' active).
ALTER TABLE korva_fro.tipo_frota ADD capacidade_kg NUMBER(15,3);
ALTER TABLE korva_fro.equipamento ADD ativo_inativo VARCHAR2(1);

-- The Ravex id of a vehicle and of a fleet type.
ALTER TABLE korva_fro.equipamento ADD id_integracao_ravex VARCHAR2(50);

-- Vehicle owners (carriers or cooperatives of third-party vehicles) with their Ravex id.
CREATE TABLE korva_fro.proprietario (
  codigo_proprietario NUMBER(10) NOT NULL,
  descricao           VARCHAR2(100),
  cnpj_cpf            VARCHAR2(20),
  id_integracao_ravex VARCHAR2(50),
  CONSTRAINT pk_proprietario PRIMARY KEY (codigo_proprietario)
);

-- A vehicle owner's state registration ("ISENTO" for one without) and state, which a cargo
-- manifest of its vehicle names with the owner.
ALTER TABLE korva_fro.proprietario ADD (
  inscricao_estadual VARCHAR2(20),
  uf                 VARCHAR2(2)
);

-- A vehicle's owner, fleet number and tare; a fleet type's volume capacity and Ravex id.
ALTER TABLE korva_fro.equipamento ADD (
  codigo_proprietario NUMBER(10),
  numero_patrimonio   VARCHAR2(20),
  tara_kg             NUMBER(15,3)
);
ALTER TABLE korva_fro.tipo_frota ADD (
  capacidade_m3       NUMBER(15,3),
  id_integracao_ravex VARCHAR2(50)
);

-- The vehicles as the fleet screens list them.
CREATE VIEW korva_fro.v_equipamento AS
SELECT codigo_equipamento, descricao_equipamento, codigo_tipo, codigo_proprietario, numero_placa, uf_placa,
       tipo_rodado, numero_patrimonio, tara_kg, ativo_inativo, id_integracao_ravex
  FROM korva_fro.equipamento;

-- A vehicle's trailer plate (shown instead of its own plate when set) and whether it is the
-- company's own ('P') or a third party's.
ALTER TABLE korva_fro.equipamento ADD (
  placa_carreta        VARCHAR2(10),
  condicao_equipamento VARCHAR2(1)
);

-- The town of a vehicle's plate (the freight letter prints it beside the plate's state).
ALTER TABLE korva_fro.equipamento ADD cidade_placa VARCHAR2(60);

-- Vehicle makes, and the make of a fleet vehicle (the freight bills print its first 15
-- characters).
CREATE TABLE korva_fro.marca (
  codigo_marca NUMBER(10) NOT NULL,
  descricao    VARCHAR2(60),
  CONSTRAINT pk_fro_marca PRIMARY KEY (codigo_marca)
);
ALTER TABLE korva_fro.equipamento ADD codigo_marca NUMBER(10);

-- The Trafegus code of a vehicle, as the provider answered its search or creation.
ALTER TABLE korva_fro.equipamento ADD id_integracao_trafegus VARCHAR2(50);

-- The fuel group and family of a company's materials, fleet equipment as assets, and the fleet's
-- service orders (open while data_encerramento is empty).
CREATE TABLE korva_fro.parametro_empresa (
  codigo_empresa             NUMBER(6) NOT NULL,
  codigo_grupo_combustivel   NUMBER(10),
  codigo_familia_combustivel NUMBER(10),
  CONSTRAINT pk_fro_parametro_empresa PRIMARY KEY (codigo_empresa)
);
ALTER TABLE korva_fro.equipamento ADD id_bem NUMBER(10);
CREATE TABLE korva_fro.ordem_servico (
  numero_ordem_servico NUMBER(10) NOT NULL,
  codigo_equipamento   NUMBER(10),
  data_abertura        DATE,
  data_encerramento    DATE,
  CONSTRAINT pk_fro_ordem_servico PRIMARY KEY (numero_ordem_servico)
);
