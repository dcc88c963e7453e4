// The CT-e of a road freight bill, as the ERP's database issues it once the freight-bill list
// releases the bill for electronic issue ("Libera&r p/ Emissão"; korva_pec.frete_ctrc.liberado
// set to 1). The screens leave the issue to the database; this stand-in writes the CT-e the
// electronic-document manager's CT-e tab lists and sends:
//
// The CT-e (korva_fis.cte, key the greatest plus one, id_frete_ctrc naming the bill) is closed and
// in typing, of the bill's company, with the CT-e series of its sales parameters (the bill's series
// without one) and the bill's number; issued now in the normal form, a normal CT-e of a normal
// service, under the company's CT-e category issued by the system (the lowest one that is neither
// typed by hand nor issued outside the system); the bill's CFOP and cargo nature; the company as
// issuer (its entity by CNPJ, its address and town code), the sender and recipient entities, the
// payer (the sender when QUEMPAGA is 0, else the recipient); from the pickup town to the delivery
// town; the bill's total as the service's value and the amount to receive, the carried goods'
// value, its ICMS base, rate and value (situation 00); the cargo's weight in kilograms; the
// vehicle (plate, state, RENAVAM, tare, capacity, wheels and body of korva_fro.equipamento) and
// driver (name and CPF of the employee's entity); the insurance when the bill names a policy; and
// one document per carried note (korva_pec.frete_ctrc_nota): an own NF-e by its outbound note (its
// key, and its electronic note so that the key follows an authorisation, InstallNotaSaidaEmitida),
// another issuer's NF-e by the key typed, a paper note (model 1A) by its number and values.
// A bill that already has a CT-e keeps it. Texts longer than the CT-e's layout holds them are
// cut to it (names, street, nature of the operation and of the cargo to 60 characters, a
// document's series to 3, RENAVAM to 11, insurer to 30, policy to 20), the issuer's state
// registration given by its digits, as the ERP's database writes the document.
//
// Back for change (liberado set back to 0), the bill's CT-e still in typing goes with every row
// that hangs from it. And a CT-e of a bill passes its situation on to the bill (SITUACAO_CTE), so
// that the list shows it authorised, cancelled or denied as the document service answered.
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/cte_exclusao.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

using Params = std::vector<std::pair<std::string, Variant>>;

Variant ProximaChave(sql::Connection& connection, const std::string& tabela, const std::string& coluna) {
  return FirstValue(connection, "SELECT NVL(MAX(" + coluna + "), 0) + 1 FROM " + tabela);
}

void InsereCTe(sql::Connection& connection, const Variant& id, const Variant& frete) {
  connection.Execute(
      "INSERT INTO korva_fis.cte (id_cte, codigo_empresa, id_frete_ctrc, especie, serie, numero_documento, situacao, "
      "  fechado, forma_emissao, tipo_cte, tipo_servico, id_categoria_cte, cfop, natureza_operacao, tomador_papel, "
      "  retira, data_emissao, emitente_id_entidade, emitente_razao_social, emitente_nome_fantasia, emitente_cnpj, "
      "  emitente_inscricao_estadual, emitente_logradouro, emitente_numero, emitente_bairro, emitente_codigo_municipio, "
      "  emitente_cidade, emitente_uf, emitente_cep, emitente_fone, emitente_crt, remetente_id_entidade, "
      "  remetente_razao_social, destinatario_id_entidade, destinatario_razao_social, codigo_municipio_inicio, "
      "  municipio_inicio, uf_inicio, codigo_municipio_fim, municipio_fim, uf_fim, valor_prest_servico_total, "
      "  valor_prestacao_serv_receber, valor_prestacao_servico_total, valor_total_carga, icms_cst, icms_base_calculo, "
      "  icms_aliquota, icms_valor, produto_predominante, observacoes_gerais, rntrc, data_previsao_entrega, lotacao) "
      "SELECT :id, f.codigo_empresa, f.id_frete_ctrc, 'CTe', NVL(p.serie_cte, NVL(f.serie, '1')), f.numero_ctrc, 'D', "
      "       1, 1, 0, 0, "
      "       (SELECT MIN(g.id_categoria_cte) FROM korva_fis.categoria_cte g WHERE NVL(g.documento_manual, 0) = 0 "
      "           AND NVL(g.documento_emitido_fora_sistema, 0) = 0), "
      "       TRUNC(f.codigo_natureza_operacao), NVL(SUBSTR(n.nome, 1, 60), 'PRESTACAO DE SERVICO DE TRANSPORTE'), "
      "       DECODE(NVL(f.quempaga, 0), 0, 0, 3), 1, SYSDATE, "
      "       (SELECT MIN(en.id_entidade) FROM korva_ven.entidade en "
      "         WHERE korva.so_numero(en.cpf_cnpj) = korva.so_numero(e.cgc)), "
      "       SUBSTR(e.razao_social, 1, 60), SUBSTR(e.nome_fantasia, 1, 60), korva.so_numero(e.cgc), "
      "       korva.so_numero(e.inscricao_estadual), SUBSTR(e.endereco, 1, 60), e.numero, "
      "       e.bairro, "
      "       (SELECT MAX(ci.codigo_municipio_ibge) FROM korva_fin.cidade ci "
      "         WHERE UPPER(ci.descricao) = UPPER(e.cidade) AND ci.uf = e.uf), "
      "       e.cidade, e.uf, korva.so_numero(e.cep), korva.so_numero(e.fone), 3, "
      "       f.id_entidade_remetente, r.razao_social, f.id_entidade_destinatario, d.razao_social, "
      "       co.codigo_municipio_ibge, co.descricao, co.uf, ce.codigo_municipio_ibge, ce.descricao, ce.uf, "
      "       NVL(f.valor_total, 0), NVL(f.valor_total, 0), NVL(f.valor_total, 0), NVL(f.total_fatura, 0), '00', "
      "       NVL(f.base_calculo, 0), NVL(f.aliquota, 0), ROUND(NVL(f.valor_icms, 0), 2), "
      "       NVL(SUBSTR(nc.descricao, 1, 60), 'CARGA'), f.observacao, f.numero_rntrc, f.data_previsao_entrega, 1 "
      "  FROM korva_pec.frete_ctrc f, korva_fis.empresa e, korva_ven.parametros p, korva_ven.entidade r, "
      "       korva_ven.entidade d, korva_fin.cidade co, korva_fin.cidade ce, korva_mat.natureza_operacao n, "
      "       korva_pec.natureza_carga nc "
      " WHERE f.id_frete_ctrc = :frete AND e.codigo_empresa = f.codigo_empresa "
      "   AND p.codigo_empresa (+) = f.codigo_empresa "
      "   AND r.id_entidade (+) = f.id_entidade_remetente AND d.id_entidade (+) = f.id_entidade_destinatario "
      "   AND co.id_cidade (+) = f.id_cidade_coleta AND ce.id_cidade (+) = f.id_cidade_entrega "
      "   AND n.codigo_natureza_operacao (+) = TRUNC(f.codigo_natureza_operacao) "
      "   AND nc.id_natureza_carga (+) = f.id_natureza_carga",
      {{"ID", id}, {"FRETE", frete}});
}

void InsereDocumentos(sql::Connection& connection, const Variant& id, const Variant& frete) {
  std::vector<Variant> notas;
  {
    auto consulta = connection.Prepare(
        "SELECT id_frete_ctrc_nota FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = :frete ORDER BY id_frete_ctrc_nota");
    consulta->Bind("FRETE", frete);
    while (consulta->Step()) notas.push_back(consulta->Value(0));
  }
  for (const Variant& nota : notas)
    connection.Execute(
        "INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, id_nota_fiscal, modelo, serie, numero, "
        "  data_emissao, valor_base_icms, valor_icms, valor_base_icms_st, valor_icms_st, valor_produtos, valor_nota, "
        "  cfop, nfe_chave_acesso, emitente_cpf_cnpj) "
        "SELECT :chave, :id, DECODE(NVL(t.nota_fiscal_propria, 1), 1, s.id_nota_fiscal), "
        "       DECODE(t.modelo_nf, '1A', 1, 55), SUBSTR(t.serie, 1, 3), t.numero_documento, t.data_emissao, "
        "       NVL(t.base_calculo_icms, 0), NVL(t.valor_icms, 0), NVL(t.base_calculo_icms_st, 0), NVL(t.valor_icms_st, 0), "
        "       NVL(t.valor_produtos, 0), NVL(t.valor_total_nf, 0), TRUNC(t.codigo_natureza_operacao), "
        "       DECODE(t.modelo_nf, '1A', NULL, NVL(DECODE(NVL(t.nota_fiscal_propria, 1), 1, s.chave_acesso_nfe), "
        "                                               t.chave_acesso_nfe)), "
        "       korva.so_numero(e.cgc) "
        "  FROM korva_pec.frete_ctrc_nota t, korva_pec.frete_ctrc f, korva_mat.nota_saida s, korva_fis.empresa e "
        " WHERE t.id_frete_ctrc_nota = :nota AND f.id_frete_ctrc = t.id_frete_ctrc "
        "   AND s.sequencial_nota_saida (+) = t.sequencial_nota_saida AND e.codigo_empresa = f.codigo_empresa",
        {{"CHAVE", ProximaChave(connection, "korva_fis.cte_documento", "id_cte_documento")}, {"ID", id}, {"NOTA", nota}});
}

void InsereTransporte(sql::Connection& connection, const Variant& id, const Variant& frete) {
  const Params chaves{{"ID", id}, {"FRETE", frete}};
  connection.Execute(
      "INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) "
      "SELECT :chave, :id, '01', '01', NVL(f.peso_fatura, 0) FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = :frete",
      {{"CHAVE", ProximaChave(connection, "korva_fis.cte_carga", "id_cte_carga")}, {"ID", id}, {"FRETE", frete}});
  connection.Execute(
      "INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, placa, uf, renavam, tara, "
      "  capacidade_kg, tipo_proprietario, tipo_veiculo, tipo_rodado, tipo_carroceria) "
      "SELECT :chave, :id, f.codigo_veiculo, REPLACE(NVL(f.placa, q.numero_placa), '-', ''), NVL(f.uf_placa, q.uf_placa), "
      "       SUBSTR(q.renavam, 1, 11), q.tara_kg, q.capacidade_carga, 'P', '0', NVL(q.tipo_rodado, '03'), "
      "       NVL(q.tipo_carroceria, '02') "
      "  FROM korva_pec.frete_ctrc f, korva_fro.equipamento q "
      " WHERE f.id_frete_ctrc = :frete AND q.codigo_equipamento (+) = f.codigo_veiculo "
      "   AND NVL(f.placa, q.numero_placa) IS NOT NULL",
      {{"CHAVE", ProximaChave(connection, "korva_fis.cte_veiculo", "id_cte_veiculo")}, {"ID", id}, {"FRETE", frete}});
  connection.Execute(
      "INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf, rg, fone, cidade, uf) "
      "SELECT :chave, :id, SUBSTR(NVL(en.razao_social, m.nome), 1, 60), korva.so_numero(en.cpf_cnpj), en.rg_inscricao, "
      "       en.fone, "
      "       en.cidade, en.uf "
      "  FROM korva_pec.frete_ctrc f, korva_rh.funcionario m, korva_ven.entidade en "
      " WHERE f.id_frete_ctrc = :frete AND m.id_funcionario = f.codigo_motorista AND en.id_entidade (+) = m.id_entidade",
      {{"CHAVE", ProximaChave(connection, "korva_fis.cte_motorista", "id_cte_motorista")}, {"ID", id}, {"FRETE", frete}});
  connection.Execute(
      "INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice, "
      "  numero_averbacao, valor_carga) "
      "SELECT :chave, :id, NVL(f.responsavel_seguro, 4), SUBSTR(f.seguradora, 1, 30), SUBSTR(f.numero_apolice, 1, 20), f.averbacao, "
      "       NVL(f.total_fatura, 0) "
      "  FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = :frete AND f.numero_apolice IS NOT NULL",
      {{"CHAVE", ProximaChave(connection, "korva_fis.cte_seguro", "id_cte_seguro")}, {"ID", id}, {"FRETE", frete}});
}

// korva_pec.pkg_frete_ctrc.gera_cte(id_frete_ctrc): the released bill's CT-e.
Variant GeraCTe(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant frete = Arg(args, 0);
  if (!FirstValue(connection, "SELECT MIN(id_cte) FROM korva_fis.cte WHERE id_frete_ctrc = :frete AND situacao <> 'C'",
                  {{"FRETE", frete}})
           .IsNull())
    return Variant(0);
  const Variant id = ProximaChave(connection, "korva_fis.cte", "id_cte");
  InsereCTe(connection, id, frete);
  InsereDocumentos(connection, id, frete);
  InsereTransporte(connection, id, frete);
  return id;
}

// korva_pec.pkg_frete_ctrc.exclui_cte(id_frete_ctrc): the bill's CT-e still in typing goes.
Variant ExcluiCTe(sql::Connection& connection, const std::vector<Variant>& args) {
  std::vector<Variant> ctes;
  {
    auto consulta = connection.Prepare("SELECT id_cte FROM korva_fis.cte WHERE id_frete_ctrc = :frete AND situacao = 'D'");
    consulta->Bind("FRETE", Arg(args, 0));
    while (consulta->Step()) ctes.push_back(consulta->Value(0));
  }
  for (const Variant& cte : ctes) ExcluiCTeEmDigitacao(connection, cte);
  return Variant(static_cast<int64_t>(ctes.size()));
}

}  // namespace

void RegisterCteFreteCtrc() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_PEC.PKG_FRETE_CTRC.GERA_CTE", sql::ColumnKind::Integer, GeraCTe, /*sameWithinStatement=*/false, /*writes=*/true});
  registry.RegisterFunction({"KORVA_PEC.PKG_FRETE_CTRC.EXCLUI_CTE", sql::ColumnKind::Integer, ExcluiCTe, /*sameWithinStatement=*/false, /*writes=*/true});
  // The triggers of InstallCteFreteCtrc in Oracle SQL, for an engine that runs the layer's own.
  registry.RegisterTrigger({"KORVA_PEC.TG_FRETE_CTRC_LIBERADO", "KORVA_PEC.FRETE_CTRC", false, "UPDATE", {"LIBERADO"},
                            ":NEW_LIBERADO = 1 AND NVL(:OLD_LIBERADO, 0) <> 1",
                            {"SELECT korva_pec.pkg_frete_ctrc.gera_cte(:NEW_ID_FRETE_CTRC) FROM dual"}});
  registry.RegisterTrigger({"KORVA_PEC.TG_FRETE_CTRC_ALTERACAO", "KORVA_PEC.FRETE_CTRC", false, "UPDATE", {"LIBERADO"},
                            "NVL(:NEW_LIBERADO, 0) <> 1 AND :OLD_LIBERADO = 1",
                            {"SELECT korva_pec.pkg_frete_ctrc.exclui_cte(:NEW_ID_FRETE_CTRC) FROM dual"}});
  registry.RegisterTrigger({"KORVA_FIS.TG_CTE_FRETE_CTRC", "KORVA_FIS.CTE", false, "UPDATE", {"SITUACAO"},
                            ":NEW_ID_FRETE_CTRC IS NOT NULL AND DECODE(:NEW_SITUACAO, :OLD_SITUACAO, 1, 0) = 0",
                            {"UPDATE korva_pec.frete_ctrc SET situacao_cte = :NEW_SITUACAO "
                             "WHERE id_frete_ctrc = :NEW_ID_FRETE_CTRC"}});
}

void InstallCteFreteCtrc(sql::Connection& connection) {
  InstallNative(connection,
                 "CREATE TRIGGER IF NOT EXISTS \"korva_pec.tg_frete_ctrc_liberado\" "
                 "AFTER UPDATE OF liberado ON \"korva_pec.frete_ctrc\" "
                 "WHEN NEW.liberado = 1 AND OLD.liberado IS NOT 1 "
                 "BEGIN SELECT ORA_CALL('KORVA_PEC.PKG_FRETE_CTRC.GERA_CTE', NEW.id_frete_ctrc); END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_pec.tg_frete_ctrc_alteracao\" "
                 "AFTER UPDATE OF liberado ON \"korva_pec.frete_ctrc\" "
                 "WHEN NEW.liberado IS NOT 1 AND OLD.liberado = 1 "
                 "BEGIN SELECT ORA_CALL('KORVA_PEC.PKG_FRETE_CTRC.EXCLUI_CTE', NEW.id_frete_ctrc); END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fis.tg_cte_frete_ctrc\" "
                 "AFTER UPDATE OF situacao ON \"korva_fis.cte\" "
                 "WHEN NEW.id_frete_ctrc IS NOT NULL AND NEW.situacao IS NOT OLD.situacao "
                 "BEGIN "
                 "  UPDATE \"korva_pec.frete_ctrc\" SET situacao_cte = NEW.situacao "
                 "   WHERE id_frete_ctrc = NEW.id_frete_ctrc; "
                 "END;",
                 "the CT-e of released freight bills");
}

}  // namespace korva::server
