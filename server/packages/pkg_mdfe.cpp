// Stand-ins of korva_fis.pkg_mdfe and of the MDF-e numbering.
//
// korva_fis.pkg_mdfe.faturar_mdfe_romaneio(p_sequencial_romaneio, p_origem): builds the cargo
//   manifest of an invoiced load list, one korva_fis.mdfe row per load list (a second call for the
//   same load list makes none), complete ('F') and in typing ('D'). The row is whole: the next
//   number of the company's manifests in series 1 of model 58, normal emission of today, road
//   modal, the issuer (the load list's company as carrier of its own cargo, or the carrier when it
//   issues its own transport documents) with its address and the IBGE codes of its state and
//   town, the load list's vehicle with its owner (another owner than the issuer is flagged; its
//   state registration, "ISENTO" for an owner without one, and its state, else the plate's: the
//   layout takes them together), the carrier's RNTRC, the driver, the seal, and one document row
//   per electronic note of the load list (model type 3, or 4 for a note without electronic note,
//   unloaded in the recipient's town) with the totals of value, gross weight and count. The loading town is the issuer's; the first state is the issuer's, the last the
//   state of the notes unloaded outside it (the issuer's when all stay in). The issuer's trade
//   name (the carrier's name when the carrier issues) is cut to the 60 characters the layout
//   holds, a document's series to 3. It does not commit.
// korva_fis.pkg_mdfe.descricao_situacao(letter), descricao_forma_emissao(code) and
//   descricao_tipo_emitente(code): the texts the manager lists.
// korva_fis.chave_acesso_mdfe(id_mdfe): the manifest's 44-digit key from its issuer's state and
//   CNPJ, emission month, model, series, number, emission form and id (its numeric code).
// korva_nfe.chave_acesso_contingencia(id_nota_fiscal): the 36 digits of the second bar code of an
//   NF-e issued in FS-DA contingency (the MDF-e names it for such a note): the issuer's state code,
//   the emission form, the issuer's CNPJ or CPF (14), the total in cents (14), whether it carries
//   ICMS of its own and ICMS-ST (1 or 2 each), the day of emission and a modulus-11 check digit.
// A trigger gives the key as the manifest enters processing from typing, so that a manifest sent
//   again in another emission form carries the form in its key.
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/chave_acesso.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kInsereMdfe = R"(
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, situacao_mdfe, situacao_fechamento,
                            numero_mdfe, serie, modelo_codigo_documento, forma_emissao, data_emissao, tipo_emitente,
                            tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao,
                            emitente_id_entidade, emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social,
                            emitente_nome_fantasia, emitente_logradouro, emitente_numero, emitente_bairro,
                            emitente_municipio_nome, emitente_cep, emitente_uf, emitente_fone, rntrc,
                            total_unidade_medida_carga, tipo_carga, produto_predominante, cep_inicial,
                            veiculo1_codigo, veiculo1_descricao, veiculo1_placa, veiculo1_renavam, veiculo1_tara,
                            veiculo1_capacidade_kg, veiculo1_capacidade_m3, veiculo1_tipo_rodado,
                            veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_proprietario,
                            veiculo1_proprietario_cpf_cnpj, veiculo1_proprietario_rntrc, veiculo1_proprietario_ie,
                            veiculo1_proprietario_uf,
                            usuario_criacao, data_criacao)
SELECT :id, r.codigo_empresa, r.sequencial_romaneio, 'D', 'F',
       (SELECT NVL(MAX(m.numero_mdfe), 0) + 1 FROM korva_fis.mdfe m WHERE m.codigo_empresa = r.codigo_empresa),
       1, '58', 1, SYSDATE,
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, 2, 1),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, NULL, 'ETC'),
       1, 0, 'Korva 1.0',
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, NULL, t.id_entidade),
       korva.so_numero(DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.cgc, t.cgc)),
       korva.so_numero(DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.inscricao_estadual, t.inscricao_estadual)),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.razao_social, t.razao_social),
       SUBSTR(DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.nome_fantasia, t.razao_social), 1, 60),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.endereco, t.endereco),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.numero, t.numero),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.bairro, t.bairro),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.cidade, t.cidade),
       korva.so_numero(DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.cep, t.cep)),
       DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.uf, t.uf),
       korva.so_numero(DECODE(NVL(t.gerar_conhecimento_transporte, 0), 0, e.fone, t.telefone)),
       NVL(t.rntrc, v.rntrc),
       '01', '05', 'CARNES E DERIVADOS', korva.so_numero(e.cep),
       v.codigo_equipamento, SUBSTR(v.descricao_equipamento, 1, 100), NVL(v.numero_placa, r.placa_veiculo), v.renavam,
       NVL(v.tara_kg, 0), NVL(v.capacidade_carga, 0), 0, NVL(v.tipo_rodado, '03'), NVL(v.tipo_carroceria, '02'),
       NVL(v.uf_placa, r.uf_placa), pr.descricao, korva.so_numero(pr.cnpj_cpf), v.rntrc,
       DECODE(UPPER(TRIM(pr.inscricao_estadual)), NULL, 'ISENTO', 'ISENTO', 'ISENTO',
              korva.so_numero(pr.inscricao_estadual)),
       NVL(pr.uf, NVL(v.uf_placa, r.uf_placa)),
       USER, SYSDATE
  FROM korva_ven.romaneio r,
       korva_fis.empresa e,
       korva_ven.transportadora t,
       korva_fro.equipamento v,
       korva_fro.proprietario pr
 WHERE r.sequencial_romaneio = :r
   AND e.codigo_empresa(+) = r.codigo_empresa
   AND t.sequencial_transportadora(+) = r.sequencial_transportadora
   AND v.codigo_equipamento(+) = r.codigo_veiculo
   AND pr.codigo_proprietario(+) = v.codigo_proprietario
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe m WHERE m.sequencial_romaneio = r.sequencial_romaneio))";

// The notes of the load list and of its child load lists, each unloaded in its recipient's town:
// an electronic note (model type 3) by its key, a note without one (type 4) by its number,
// series, date and value in the issuer's name.
constexpr const char* kInsereDocumentos = R"(
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, sequencial_nota_saida, id_nota_fiscal, tipo_documento,
                                      chave_acesso,
                                      numero_documento, serie, data_emissao, valor_total_carga, emitente_cnpj,
                                      destinatario_id_entidade, municipio_descarregamento_id)
SELECT korva_fis.sq_mdfe_documento.NEXTVAL, :id, ns.sequencial_nota_saida, nf.id_nota_fiscal, NVL2(nf.id_nota_fiscal, 3, 4),
       nf.chave_acesso,
       NVL(nf.numero_documento, ns.nota_saida), SUBSTR(NVL(TO_CHAR(nf.serie), ns.serie), 1, 3), NVL(nf.data_emissao, ns.data_emissao),
       ns.valor_total, DECODE(nf.id_nota_fiscal, NULL, korva.so_numero(e.cgc), NULL),
       NVL(nf.id_entidade_dest, ns.codigo_cliente),
       (SELECT MIN(c.id_cidade) FROM korva_fin.cidade c
         WHERE c.codigo_municipio_ibge = nf.dest_codigo_municipio
            OR (UPPER(c.descricao) = UPPER(NVL(nf.dest_municipio, en.cidade)) AND c.uf = NVL(nf.dest_uf, en.uf)))
  FROM korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf, korva_ven.entidade en, korva_fis.empresa e
 WHERE ns.sequencial_nota_saida IN (SELECT n.sequencial_nota_saida FROM korva_mat.nota_saida n, korva_ven.romaneio r
                                     WHERE (r.sequencial_romaneio = :r OR r.sequencial_romaneio_mestre = :r)
                                       AND (n.sequencial_romaneio = r.sequencial_romaneio
                                            OR n.sequencial_pedido IN (SELECT p.sequencial_pedido FROM korva_ven.pedido p
                                                                        WHERE p.sequencial_romaneio = r.sequencial_romaneio)))
   AND nf.id_nota_fiscal(+) = ns.id_nota_fiscal
   AND en.id_entidade(+) = ns.codigo_cliente
   AND e.codigo_empresa(+) = ns.codigo_empresa
   AND NVL(ns.situacao, 'X') <> 'C'
 ORDER BY ns.nota_saida)";

constexpr const char* kTotais = R"(
UPDATE korva_fis.mdfe m
   SET total_quantidade_nfe = (SELECT COUNT(*) FROM korva_fis.mdfe_documento d
                                WHERE d.id_mdfe = m.id_mdfe AND d.tipo_documento = 3),
       total_quantidade_nf = (SELECT COUNT(*) FROM korva_fis.mdfe_documento d
                               WHERE d.id_mdfe = m.id_mdfe AND d.tipo_documento = 4),
       total_valor_mercadoria_transp = (SELECT NVL(SUM(d.valor_total_carga), 0) FROM korva_fis.mdfe_documento d
                                         WHERE d.id_mdfe = m.id_mdfe),
       total_peso_bruto_carga = (SELECT NVL(SUM(ns.peso_bruto), 0) FROM korva_fis.mdfe_documento d, korva_mat.nota_saida ns
                                  WHERE d.id_mdfe = m.id_mdfe AND ns.sequencial_nota_saida = d.sequencial_nota_saida),
       uf_carregamento_inicial = m.emitente_uf,
       uf_descarregamento_final = NVL((SELECT MAX(c.uf) FROM korva_fis.mdfe_documento d, korva_fin.cidade c
                                        WHERE d.id_mdfe = m.id_mdfe AND c.id_cidade = d.municipio_descarregamento_id
                                          AND c.uf <> m.emitente_uf), m.emitente_uf),
       cep_final = (SELECT korva.so_numero(MAX(nf.dest_cep)) FROM korva_fis.mdfe_documento d, korva_nfe.nota_fiscal nf
                     WHERE d.id_mdfe = m.id_mdfe AND nf.id_nota_fiscal = d.id_nota_fiscal),
       emitente_municipio_codigo = (SELECT MAX(c.codigo_municipio_ibge) FROM korva_fin.cidade c
                                     WHERE UPPER(c.descricao) = UPPER(m.emitente_municipio_nome)
                                       AND c.uf = m.emitente_uf),
       veiculo1_outro_proprietario = DECODE(m.veiculo1_proprietario_cpf_cnpj, NULL, 0, m.emitente_cnpj, 0, 1),
       veiculo1_proprietario_tipo = DECODE(LENGTH(m.veiculo1_proprietario_cpf_cnpj), 11, 'F', 'J')
 WHERE m.id_mdfe = :id)";

constexpr const char* kCarregamento = R"(
INSERT INTO korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
SELECT korva_fis.sq_mdfe_local_carregamento.NEXTVAL, m.id_mdfe, m.emitente_municipio_codigo, m.emitente_municipio_nome
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe = :id AND m.emitente_municipio_codigo IS NOT NULL)";

constexpr const char* kMotorista = R"(
INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
SELECT korva_fis.sq_mdfe_motorista.NEXTVAL, :id, SUBSTR(NVL(en.razao_social, r.nome_motorista), 1, 60),
       korva.so_numero(en.cpf_cnpj)
  FROM korva_ven.romaneio r, korva_rh.funcionario f, korva_ven.entidade en
 WHERE r.sequencial_romaneio = :r
   AND f.id_funcionario(+) = r.codigo_motorista
   AND en.id_entidade(+) = f.id_entidade
   AND NVL(en.razao_social, r.nome_motorista) IS NOT NULL)";

constexpr const char* kLacre = R"(
INSERT INTO korva_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre)
SELECT korva_fis.sq_mdfe_lacre.NEXTVAL, :id, TRIM(r.numero_lacre)
  FROM korva_ven.romaneio r
 WHERE r.sequencial_romaneio = :r AND TRIM(r.numero_lacre) IS NOT NULL)";

void FaturarMdfeRomaneio(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  const Variant existente = FirstValue(
      connection, "SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = :r", {{"R", romaneio}});
  if (!existente.IsNullOrEmpty()) return;
  const Variant id = FirstValue(connection, "SELECT korva_fis.sq_mdfe.NEXTVAL FROM dual");
  connection.Execute(kInsereMdfe, {{"ID", id}, {"R", romaneio}});
  if (FirstValue(connection, "SELECT id_mdfe FROM korva_fis.mdfe WHERE id_mdfe = :id", {{"ID", id}}).IsNullOrEmpty())
    return;  // no such load list
  connection.Execute(kInsereDocumentos, {{"ID", id}, {"R", romaneio}});
  connection.Execute(kTotais, {{"ID", id}});
  const Variant uf = FirstValue(connection, "SELECT emitente_uf FROM korva_fis.mdfe WHERE id_mdfe = :id", {{"ID", id}});
  connection.Execute("UPDATE korva_fis.mdfe SET emitente_uf_codigo_ibge = :codigo WHERE id_mdfe = :id",
                     {{"CODIGO", Variant(CodigoUF(uf.IsNullOrEmpty() ? std::string() : uf.AsString()))}, {"ID", id}});
  connection.Execute(kCarregamento, {{"ID", id}});
  connection.Execute(kMotorista, {{"ID", id}, {"R", romaneio}});
  connection.Execute(kLacre, {{"ID", id}, {"R", romaneio}});
}

std::string Texto(const std::vector<Variant>& args) {
  const Variant valor = Arg(args, 0);
  return valor.IsNullOrEmpty() ? std::string() : valor.AsString();
}

Variant DescricaoSituacao(sql::Connection&, const std::vector<Variant>& args) {
  const std::string letra = Texto(args);
  if (letra == "D") return Variant("Digitação");
  if (letra == "P") return Variant("Processamento");
  if (letra == "A") return Variant("Autorizado");
  if (letra == "E") return Variant("Encerrado");
  if (letra == "C") return Variant("Cancelado");
  if (letra == "G") return Variant("Denegado");
  return Variant::Null();
}

Variant DescricaoFormaEmissao(sql::Connection&, const std::vector<Variant>& args) {
  const std::string codigo = Texto(args);
  if (codigo == "1") return Variant("Normal");
  if (codigo == "2") return Variant("Contingência");
  return Variant::Null();
}

Variant DescricaoTipoEmitente(sql::Connection&, const std::vector<Variant>& args) {
  const std::string codigo = Texto(args);
  if (codigo == "1") return Variant("Prestador de serviço de transporte");
  if (codigo == "2") return Variant("Transportador de carga própria");
  if (codigo == "3") return Variant("Prestador de serviço de transporte (CT-e globalizado)");
  return Variant::Null();
}

long long Inteiro(const Variant& valor) { return static_cast<long long>(Number(valor)); }

Variant ChaveAcessoMdfe(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT emitente_uf, NVL(data_emissao, SYSDATE), emitente_cnpj, serie, numero_mdfe, NVL(forma_emissao, 1), "
      "id_mdfe, NVL(modelo_codigo_documento, '58') FROM korva_fis.mdfe WHERE id_mdfe = :id");
  statement->Bind("ID", Arg(args, 0));
  if (!statement->Step()) return Variant::Null();
  if (statement->Value(3).IsNullOrEmpty() || statement->Value(4).IsNullOrEmpty()) return Variant::Null();
  const std::string uf = statement->Value(0).IsNullOrEmpty() ? std::string() : statement->Value(0).AsString();
  const int codigoUF = CodigoUF(uf);
  if (codigoUF == 0)
    throw EDatabaseError("ORA-20001: UF do emitente inválida para a chave de acesso do MDF-e: " + uf, 20001);
  const DateParts data = DecodeDate(statement->Value(1).AsDouble());
  PartesChaveAcesso partes;
  partes.codigoUF = codigoUF;
  partes.ano = data.year;
  partes.mes = data.month;
  partes.cnpj = statement->Value(2).IsNullOrEmpty() ? std::string() : statement->Value(2).AsString();
  partes.modelo = statement->Value(7).AsString();
  partes.serie = Inteiro(statement->Value(3));
  partes.numero = Inteiro(statement->Value(4));
  partes.formaEmissao = static_cast<int>(Inteiro(statement->Value(5)));
  partes.codigoNumerico = Inteiro(statement->Value(6));
  return Variant(MontaChaveAcesso(partes));
}

std::string Zeros(const std::string& digitos, size_t tamanho) {
  std::string texto = digitos.size() > tamanho ? digitos.substr(digitos.size() - tamanho) : digitos;
  return std::string(tamanho - texto.size(), '0') + texto;
}

Variant ChaveAcessoContingencia(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT emit_uf, NVL(forma_emissao, 1), emit_cnpj_cpf, NVL(valor_total, 0), NVL(valor_icms, 0), "
      "NVL(valor_icms_st, 0), NVL(data_emissao, SYSDATE) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id");
  statement->Bind("ID", Arg(args, 0));
  if (!statement->Step()) return Variant::Null();
  auto texto = [&](int coluna) {
    return statement->Value(coluna).IsNullOrEmpty() ? std::string() : statement->Value(coluna).AsString();
  };
  std::string digitos;
  for (char c : texto(2))
    if (c >= '0' && c <= '9') digitos += c;
  const long long centavos = static_cast<long long>(Round2(Number(statement->Value(3))) * 100 + 0.5);
  const DateParts emissao = DecodeDate(statement->Value(6).AsDouble());
  std::string chave = Zeros(std::to_string(CodigoUF(texto(0))), 2) + std::to_string(Inteiro(statement->Value(1)) % 10) +
                      Zeros(digitos, 14) + Zeros(std::to_string(centavos), 14) +
                      (Number(statement->Value(4)) > 0 ? "1" : "2") + (Number(statement->Value(5)) > 0 ? "1" : "2") +
                      Zeros(std::to_string(emissao.day), 2);
  return Variant(chave + DigitoChaveAcesso(chave));
}

sql::ProcedureParam In(const char* name) { return {name, sql::ParamDirection::In}; }

}  // namespace

void RegisterPkgMdfe() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO", {In("P_SEQUENCIAL_ROMANEIO"), In("P_ORIGEM")}, FaturarMdfeRomaneio});
  registry.RegisterFunction({"KORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO", sql::ColumnKind::Text, DescricaoSituacao});
  registry.RegisterFunction({"KORVA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO", sql::ColumnKind::Text, DescricaoFormaEmissao});
  registry.RegisterFunction({"KORVA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE", sql::ColumnKind::Text, DescricaoTipoEmitente});
  registry.RegisterFunction({"KORVA_FIS.CHAVE_ACESSO_MDFE", sql::ColumnKind::Text, ChaveAcessoMdfe});
  registry.RegisterFunction(
      {"KORVA_NFE.CHAVE_ACESSO_CONTINGENCIA", sql::ColumnKind::Text, ChaveAcessoContingencia});
  // The trigger of InstallMdfeNumeracao in Oracle SQL, for an engine that runs the layer's own.
  registry.RegisterTrigger({"KORVA_FIS.TG_MDFE_NUMERACAO", "KORVA_FIS.MDFE", false, "UPDATE", {"SITUACAO_MDFE"},
                            ":NEW_SITUACAO_MDFE = 'P' AND (:NEW_CHAVE_ACESSO IS NULL OR NVL(:OLD_SITUACAO_MDFE, 'D') = 'D')",
                            {"UPDATE korva_fis.mdfe SET chave_acesso = korva_fis.chave_acesso_mdfe(id_mdfe) "
                             "WHERE id_mdfe = :NEW_ID_MDFE"}});
}

void InstallMdfeNumeracao(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_fis.tg_mdfe_numeracao\" "
      "AFTER UPDATE OF situacao_mdfe ON \"korva_fis.mdfe\" "
      "WHEN NEW.situacao_mdfe = 'P' AND (NEW.chave_acesso IS NULL OR COALESCE(OLD.situacao_mdfe, 'D') = 'D') "
      "BEGIN "
      "  UPDATE \"korva_fis.mdfe\" SET chave_acesso = ORA_CALL('KORVA_FIS.CHAVE_ACESSO_MDFE', id_mdfe) "
      "   WHERE id_mdfe = NEW.id_mdfe; "
      "END;";
  InstallNative(connection, ddl, "the MDF-e numbering");
}

}  // namespace korva::server
