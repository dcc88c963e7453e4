#include "server/packages/nota_eletronica_participantes.h"

#include "server/packages/package_values.h"

namespace korva::server {

std::vector<LinhaNota> LinhasNota(sql::Connection& connection, const std::string& sql,
                                  const std::vector<std::pair<std::string, Variant>>& params) {
  auto statement = connection.Prepare(sql);
  return LinhasNota(*statement, params);
}

std::vector<LinhaNota> LinhasNota(sql::Statement& statement, const std::vector<std::pair<std::string, Variant>>& params) {
  statement.Reset();
  for (const auto& [name, value] : params) statement.Bind(name, value);
  std::vector<LinhaNota> linhas;
  while (statement.Step()) {
    LinhaNota linha;
    for (size_t i = 0; i < statement.ColumnCount(); ++i) linha[statement.Column(i).name] = statement.Value(i);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::string SoDigitos(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

namespace {

// The IBGE code of the town a party names by its name and state (korva_fin.cidade).
#define KORVA_MUNICIPIO(alias)                                                                  \
  "(SELECT MAX(m.codigo_municipio_ibge) FROM korva_fin.cidade m "                               \
  "  WHERE UPPER(m.descricao) = UPPER(" alias ".cidade) AND m.uf = " alias ".uf)"

// The parties' texts as the NF-e's layout holds them: names, street, number, district and town
// of at most 60 characters each, a longer one cut to its first 60, as the ERP's database writes
// them into the note; and the IBGE code of each party's town (a customer's registered town, else
// the town of its name).
constexpr const char* kEmitente =
    "SELECT e.tipo_pessoa, e.cgc, SUBSTR(e.razao_social, 1, 60) razao_social, "
    "       SUBSTR(e.nome_fantasia, 1, 60) nome_fantasia, SUBSTR(e.endereco, 1, 60) endereco, "
    "       SUBSTR(e.numero, 1, 60) numero, SUBSTR(e.bairro, 1, 60) bairro, SUBSTR(e.cidade, 1, 60) cidade, e.uf, "
    "       e.cep, e.fone, e.inscricao_estadual, " KORVA_MUNICIPIO("e") " codigo_municipio "
    "  FROM korva_fis.empresa e WHERE e.codigo_empresa = :empresa";

constexpr const char* kCliente =
    "SELECT c.id_entidade, c.cgc, SUBSTR(c.razao_social, 1, 60) razao_social, SUBSTR(c.endereco, 1, 60) endereco, "
    "       SUBSTR(c.numero, 1, 60) numero, SUBSTR(c.bairro, 1, 60) bairro, SUBSTR(c.cidade, 1, 60) cidade, c.uf, "
    "       c.cep, c.inscricao_estadual, c.e_mail, NVL(c.consumidor_final, 0) consumidor_final, "
    "       NVL((SELECT r.codigo_municipio_ibge FROM korva_fin.cidade r WHERE r.id_cidade = c.codigo_cidade), "
    "           " KORVA_MUNICIPIO("c") ") codigo_municipio "
    "  FROM korva_fin.cliente c WHERE c.codigo_cliente = :codigo";

constexpr const char* kFornecedor =
    "SELECT f.id_entidade, f.cgc, SUBSTR(f.razao_social, 1, 60) razao_social, SUBSTR(f.endereco, 1, 60) endereco, "
    "       SUBSTR(en.numero, 1, 60) numero, SUBSTR(f.bairro, 1, 60) bairro, SUBSTR(f.cidade, 1, 60) cidade, f.uf, "
    "       f.cep, f.inscricao_estadual, NULL e_mail, 0 consumidor_final, " KORVA_MUNICIPIO("f") " codigo_municipio "
    "  FROM korva_mat.fornecedor f, korva_ven.entidade en "
    " WHERE f.codigo_fornecedor = :codigo AND en.id_entidade (+) = f.id_entidade";

#undef KORVA_MUNICIPIO

}  // namespace

Variant CampoNota(const LinhaNota& linha, const char* nome) {
  auto found = linha.find(nome);
  return found == linha.end() ? Variant::Null() : found->second;
}

std::string TextoNota(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

void PreencheParticipantes(sql::Connection& connection, const Variant& idNota, const Variant& empresa,
                           const Variant& cliente, const Variant& fornecedor) {
  const std::vector<LinhaNota> emitentes = LinhasNota(connection, kEmitente, {{"EMPRESA", empresa}});
  const LinhaNota emitente = emitentes.empty() ? LinhaNota{} : emitentes.front();
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET emit_tipo_pessoa = :tipo, emit_cnpj_cpf = :cgc, emit_razao_social = :razao, "
      "emit_nome_fantasia = :fantasia, emit_logradouro = :endereco, emit_numero = :numero, emit_bairro = :bairro, "
      "emit_municipio = :cidade, emit_codigo_municipio = :municipio, emit_uf = :uf, emit_cep = :cep, emit_fone = :fone, "
      "emit_ie = :ie, emit_crt = 3, codigo_municipio_fato_gerador = :municipio "
      "WHERE id_nota_fiscal = :id",
      {{"TIPO", CampoNota(emitente, "TIPO_PESSOA")},
       {"CGC", Variant(SoDigitos(CampoNota(emitente, "CGC").AsString()))},
       {"RAZAO", CampoNota(emitente, "RAZAO_SOCIAL")},
       {"FANTASIA", CampoNota(emitente, "NOME_FANTASIA")},
       {"ENDERECO", CampoNota(emitente, "ENDERECO")},
       {"NUMERO", CampoNota(emitente, "NUMERO")},
       {"BAIRRO", CampoNota(emitente, "BAIRRO")},
       {"CIDADE", CampoNota(emitente, "CIDADE")},
       {"MUNICIPIO", CampoNota(emitente, "CODIGO_MUNICIPIO")},
       {"UF", CampoNota(emitente, "UF")},
       {"CEP", CampoNota(emitente, "CEP")},
       {"FONE", CampoNota(emitente, "FONE")},
       {"IE", CampoNota(emitente, "INSCRICAO_ESTADUAL")},
       {"ID", idNota}});

  const bool paraFornecedor = Number(fornecedor) != 0;
  const std::vector<LinhaNota> destinatarios =
      LinhasNota(connection, paraFornecedor ? kFornecedor : kCliente, {{"CODIGO", paraFornecedor ? fornecedor : cliente}});
  const LinhaNota destinatario = destinatarios.empty() ? LinhaNota{} : destinatarios.front();
  const std::string cgc = SoDigitos(CampoNota(destinatario, "CGC").AsString());
  // A party with a state registration pays ICMS: a company, or a person registered as a rural
  // producer (São Paulo's "P-0MMMSSSS.D/SSS", which the layout carries as its digits).
  const std::string ie = SoDigitos(TextoNota(CampoNota(destinatario, "INSCRICAO_ESTADUAL")));
  const bool contribuinte = (cgc.size() == 14 || cgc.size() == 11) && !ie.empty();
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET id_entidade_dest = :entidade, dest_cnpj_cpf = :cgc, dest_razao_social = :razao, "
      "dest_indicador_ie = :indicador_ie, dest_logradouro = :endereco, dest_numero = :numero, dest_bairro = :bairro, "
      "dest_municipio = :cidade, dest_codigo_municipio = :municipio, dest_uf = :uf, dest_cep = :cep, "
      "dest_codigo_pais = 1058, dest_pais = 'BRASIL', "
      "dest_ie = :ie, dest_email = :email, consumidor_final = :consumidor "
      "WHERE id_nota_fiscal = :id",
      {{"ENTIDADE", CampoNota(destinatario, "ID_ENTIDADE")},
       {"CGC", Variant(cgc)},
       {"RAZAO", CampoNota(destinatario, "RAZAO_SOCIAL")},
       {"INDICADOR_IE", Variant(contribuinte ? 1 : 9)},
       {"ENDERECO", CampoNota(destinatario, "ENDERECO")},
       {"NUMERO", CampoNota(destinatario, "NUMERO")},
       {"BAIRRO", CampoNota(destinatario, "BAIRRO")},
       {"CIDADE", CampoNota(destinatario, "CIDADE")},
       {"MUNICIPIO", CampoNota(destinatario, "CODIGO_MUNICIPIO")},
       {"UF", CampoNota(destinatario, "UF")},
       {"CEP", CampoNota(destinatario, "CEP")},
       {"IE", contribuinte ? Variant(ie) : Variant::Null()},
       {"EMAIL", CampoNota(destinatario, "E_MAIL")},
       {"CONSUMIDOR", Variant(Number(CampoNota(destinatario, "CONSUMIDOR_FINAL")) != 0 ? 1 : 0)},
       {"ID", idNota}});
}

}  // namespace korva::server
