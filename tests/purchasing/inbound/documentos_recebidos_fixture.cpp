#include "documentos_recebidos_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/base/text.h"
#include "support/test_paths.h"

namespace korva::test {

DocumentosRecebidosFixture::DocumentosRecebidosFixture() {
  Execute("UPDATE korva_fis.empresa SET cgc = '12345678000195' WHERE codigo_empresa = 1");
  Execute("INSERT INTO korva_mat.estado (uf, descricao, fuso_horario) VALUES ('SP', 'São Paulo', '-03:00')");
  const std::string url = edoc_.BaseUrl();
  const std::string host = url.substr(0, url.rfind(':'));
  const std::string porta = url.substr(url.rfind(':') + 1);
  Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_usuario, xml_host, xml_porta, xml_grupo, xml_senha, "
          "edoc_delimitador) VALUES (1, 'korva', '" + host + "', '" + porta + "', 'grupo1', 's3gredo', '|')");
  Execute("UPDATE korva_ven.entidade SET cpf_cnpj = '11111111000111' WHERE id_entidade = 100");
}

std::string DocumentosRecebidosFixture::Chave(int id) {
  std::string numero = std::to_string(id);
  return "3524031111111100011155001" + std::string(19 - numero.size(), '0') + numero;
}

void DocumentosRecebidosFixture::Documento(const DocumentoRecebido& d) {
  const std::string chave = d.chave.empty() ? Chave(d.id) : d.chave;
  Execute("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, "
          "tipo_consulta, serie, nnf, dhemi, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, "
          "xml_download, ignorar_importacao) VALUES (" +
          std::to_string(d.id) + ", " + std::to_string(d.empresa) + ", '" + chave + "', '" + d.situacao + "', '" +
          d.especie + "', '1', '" + std::to_string(d.id) + "', TRUNC(SYSDATE) - " + std::to_string(d.diasAtras) +
          ", " + (d.valor.empty() ? "NULL" : d.valor) + ", '" + d.cnpj + "', " +
          (d.nome.empty() ? "NULL" : QuotedStr(d.nome)) + ", '" + d.confirmada + "', '" + d.xml + "', " +
          std::to_string(d.ignorar) + ")");
}

void DocumentosRecebidosFixture::Xml(const std::string& chave, const std::string& texto) {
  Execute("INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) SELECT NVL(MAX(id_mde_xmlnfe), 0) + 1, "
          "'" + chave + "', " + QuotedStr(texto) + " FROM korva_fis.mde_xmlnfe");
}

void DocumentosRecebidosFixture::Evento(const std::string& chave, const std::string& evento) {
  Execute("INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, "
          "webservice_retorno) SELECT NVL(MAX(id_historico_manifesto), 0) + 1, '" + chave + "', '" + evento +
          "', SYSDATE, 'AUTORIZADA|' FROM korva_nfe.historico_manifesto");
}

std::string DocumentosRecebidosFixture::Arquivo(const std::string& nome) {
  std::ifstream file(SourceDir() + "/tests/purchasing/xml_import/data/" + nome, std::ios::binary);
  EXPECT_TRUE(file.good()) << nome;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void DocumentosRecebidosFixture::MostraImportacao() {
  if (!form_) Mostra();
  form_->pgPrincipal->SelectPage(form_->tsImportacaoXML);
}

namespace {

int LinhaDaChave(TGridView* grade, const std::string& chave) {
  for (int linha = 0; linha < grade->RowCount(); ++linha)
    if (VarToStr(grade->RecordValue(grade->RowRecordIndex(linha), "CHAVE")) == chave) return linha;
  ADD_FAILURE() << "documento não listado: " << chave;
  return 0;
}

}  // namespace

void DocumentosRecebidosFixture::Marca(const std::string& chave) {
  form_->view_ImportacaoXml->ClickCheck(LinhaDaChave(form_->view_ImportacaoXml, chave), form_->view_ImportacaoXmlCheck);
}

void DocumentosRecebidosFixture::Foca(const std::string& chave) {
  form_->view_ImportacaoXml->ClickRow(LinhaDaChave(form_->view_ImportacaoXml, chave));
}

std::vector<std::string> DocumentosRecebidosFixture::Log() const { return form_->redtResultado->Paragraphs(); }

TColor DocumentosRecebidosFixture::CorDoLog(const std::string& linha) const {
  const std::vector<std::string>& linhas = form_->redtResultado->Paragraphs();
  for (size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i] == linha) return form_->redtResultado->ParagraphAttributes(static_cast<int>(i)).Color;
  ADD_FAILURE() << "linha ausente do log: " << linha;
  return clNone;
}

std::vector<std::string> DocumentosRecebidosFixture::ChavesListadas() {
  std::vector<std::string> chaves;
  data::Query& lista = form_->Q_ImportaXML;
  if (!lista.Active()) return chaves;
  for (lista.First(); !lista.Eof(); lista.Next()) chaves.push_back(lista.FieldByName("CHAVE").AsString());
  return chaves;
}

}  // namespace korva::test
