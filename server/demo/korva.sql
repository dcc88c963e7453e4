-- Demo rows of the module frame: the configuration (audit log off: only 0 turns it on) and
-- the demo company.
INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1);

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
  VALUES (1, 'Korva Demonstração Ltda', 'IND');
