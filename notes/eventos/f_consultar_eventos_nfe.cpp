#include "notes/eventos/f_consultar_eventos_nfe.h"

#include <filesystem>
#include <fstream>

#include "edoc/service/edoc_client.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "notes/eventos/eventos_nfe_resposta.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/hour_glass.h"

namespace korva::notes {

namespace {

constexpr const char* kSqlNFe =
    "SELECT /*PRG# 8994*/ n.id_nota_fiscal, n.codigo_empresa, n.chave_acesso, n.numero_documento, n.serie,\n"
    "       DECODE(n.tipo_documento, 1, 'Saída', 'Entrada') tipo,\n"
    "       n.id_entidade_dest codigo_entidade, n.dest_razao_social nome_dest, n.data_emissao, n.valor_total,\n"
    "       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) situacao_nota,\n"
    "       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,\n"
    "       n.numero_protocolo || ' - ' || TO_CHAR(n.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,\n"
    "       n.numero_protocolo_cancelamento || ' - ' || TO_CHAR(n.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')\n"
    "         protocolo_cancelamento,\n"
    "       n.usuario_criacao, n.usuario_cancelamento,\n"
    "       korva_nfe.pkg_nota_fiscal.linha_digitavel_nota(n.sequencial_nota) linha_digitavel,\n"
    "       v.cnpj_emit\n"
    "  FROM korva_nfe.nota_fiscal n, korva_nfe.vw_nfe2 v\n"
    " WHERE v.id_nota(+) = n.id_nota_fiscal\n"
    "   AND n.id_nota_fiscal = :id_nota_fiscal";

constexpr const char* kSqlEventos =
    "SELECT 0 selecionado, e.id_nota_fiscal_eventos, e.id_nota_fiscal, e.handle_edoc, e.data_hora, e.tipo,\n"
    "       e.protocolo, e.situacao, e.motivo, e.xml\n"
    "  FROM korva_nfe.nota_fiscal_eventos e\n"
    " WHERE e.id_nota_fiscal = :id_nota_fiscal\n"
    " ORDER BY e.id_nota_fiscal_eventos";

// The store's login of a company (0: the session's company).
constexpr const char* kSqlParametrosEDoc =
    "SELECT p.xml_usuario, LOWER(p.xml_host) xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_delimitador,\n"
    "       korva.so_numero(e.cgc) cnpj\n"
    "  FROM korva_nfe.parametros p, korva_fis.empresa e\n"
    " WHERE e.codigo_empresa = p.codigo_empresa\n"
    "   AND p.codigo_empresa = DECODE(:codigo_empresa, 0, korva.pkg_korva.get_empresa, :codigo_empresa)";

constexpr const char* kSqlEventoExiste =
    "SELECT COUNT(*) qtde FROM korva_nfe.nota_fiscal_eventos\n"
    " WHERE id_nota_fiscal = :id_nota_fiscal AND handle_edoc = :handle_edoc";

constexpr const char* kSqlInsereEvento =
    "INSERT INTO korva_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc, data_hora, tipo,\n"
    "       protocolo, situacao, motivo, xml)\n"
    "VALUES (:id_nota_fiscal_eventos, :id_nota_fiscal, :handle_edoc, :data_hora, :tipo, :protocolo, :situacao, :motivo,\n"
    "        :xml)";

TDBText* Texto(TF_Consultar_Eventos_NFe& form, TWinControl* parent, const std::string& name, const std::string& legenda,
               const std::string& campo) {
  form.Add<TLabel>("Label" + name.substr(6), parent)->Caption = legenda;
  TDBText* texto = form.Add<TDBText>(name, parent);
  texto->SetDataSource(&form.DS_NFe);
  texto->SetDataField(campo);
  return texto;
}

TGridColumn* Coluna(TF_Consultar_Eventos_NFe& form, const std::string& name, const std::string& field,
                    const std::string& caption) {
  TGridColumn* column = form.Add<TGridColumn>(name, form.cxGridEventos);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

// A part of a file name made of a service's text: path separators would leave the folder.
std::string ParteNomeArquivo(std::string texto) {
  for (char& c : texto)
    if (c == '/' || c == '\\') c = '_';
  return texto;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Consultar_Eventos_NFe);

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(TComponent* owner) : TForm(owner) {
  Caption = "Consultar Eventos NF-e";
  BorderStyle = bsSingle;
  Position = poScreenCenter;
  BuildToolbarStripInto(*this);
  B_Visualiza = AddToolbarButton(*this, ToolBar1, "B_Visualiza", "&Sair", "Fechar a tela");
  B_Imprime = AddToolbarButton(*this, ToolBar1, "B_Imprime", "&Localizar", "Localizar eventos da NF-e");
  B_Exportar = AddToolbarButton(*this, ToolBar1, "B_Exportar", "&Baixar XML", "Baixar e exportar o arquivo XML");

  Q_NFe.Name = "Q_NFe";
  Q_NFe.SQL.SetText(kSqlNFe);
  Q_NFe.AfterOpen = [this](data::DataSet&) { Q_NFe.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00"; };
  DS_NFe.Name = "DS_NFe";
  DS_NFe.SetDataSet(&Q_NFe);
  Q_Eventos.Name = "Q_Eventos";
  Q_Eventos.SQL.SetText(kSqlEventos);
  Q_Eventos.SetCachedUpdates(true);
  UPD_Eventos.ModifySQL.SetText("/* the selection of an event is not stored */");
  Q_Eventos.SetUpdateObject(&UPD_Eventos);
  DS_Eventos.Name = "DS_Eventos";
  DS_Eventos.SetDataSet(&Q_Eventos);
  Q_ParametrosEDoc.Name = "Q_ParametrosEDoc";
  Q_ParametrosEDoc.SQL.SetText(kSqlParametrosEDoc);

  Panel_Nota = Add<TPanel>("Panel_Nota");
  Panel_Nota->Align = alTop;
  DBTextId = Texto(*this, Panel_Nota, "DBTextId", "ID", "ID_NOTA_FISCAL");
  DBTextTipo = Texto(*this, Panel_Nota, "DBTextTipo", "Tipo", "TIPO");
  DBTextNumero = Texto(*this, Panel_Nota, "DBTextNumero", "Número", "NUMERO_DOCUMENTO");
  DBTextChave = Texto(*this, Panel_Nota, "DBTextChave", "Chave de Acesso", "CHAVE_ACESSO");
  DBTextCodigoDestinatario = Texto(*this, Panel_Nota, "DBTextCodigoDestinatario", "Destinatário", "CODIGO_ENTIDADE");
  DBTextNomeDestinatario = Texto(*this, Panel_Nota, "DBTextNomeDestinatario", "Nome", "NOME_DEST");
  DBTextEmissao = Texto(*this, Panel_Nota, "DBTextEmissao", "Emissão", "DATA_EMISSAO");
  DBTextValor = Texto(*this, Panel_Nota, "DBTextValor", "Valor", "VALOR_TOTAL");
  DBTextSituacao = Texto(*this, Panel_Nota, "DBTextSituacao", "Situação", "SITUACAO_NOTA");
  DBTextModo = Texto(*this, Panel_Nota, "DBTextModo", "Modo", "MODO");
  DBTextProtocolo = Texto(*this, Panel_Nota, "DBTextProtocolo", "Protocolo", "PROTOCOLO");
  DBTextUsuarioCriacao = Texto(*this, Panel_Nota, "DBTextUsuarioCriacao", "Usuário", "USUARIO_CRIACAO");
  GroupBoxCancelamento = Add<TGroupBox>("GroupBoxCancelamento", Panel_Nota);
  GroupBoxCancelamento->Caption = " Cancelamento ";
  DBTextProtocoloCancelamento = Texto(*this, GroupBoxCancelamento, "DBTextProtocoloCancelamento", "Protocolo",
                                      "PROTOCOLO_CANCELAMENTO");
  DBTextUsuarioCancelamento =
      Texto(*this, GroupBoxCancelamento, "DBTextUsuarioCancelamento", "Usuário", "USUARIO_CANCELAMENTO");

  cxGridEventos = Add<TGridView>("cxGridEventos");
  cxGridEventos->Align = alClient;
  cxGridEventos->SetDataSource(&DS_Eventos);
  cxGridEventosCheck = Coluna(*this, "cxGridEventosCheck", "SELECIONADO", "");
  cxGridEventosCheck->Editing = true;
  cxGridEventosCheck->Properties.Kind = TGridColumnKind::CheckBox;
  cxGridEventosCheck->Properties.ImmediatePost = true;
  cxGridEventosDataHora = Coluna(*this, "cxGridEventosDataHora", "DATA_HORA", "Data Hora");
  cxGridEventosTipo = Coluna(*this, "cxGridEventosTipo", "TIPO", "Evento");
  cxGridEventosProtocolo = Coluna(*this, "cxGridEventosProtocolo", "PROTOCOLO", "Protocolo");
  cxGridEventosSituacao = Coluna(*this, "cxGridEventosSituacao", "SITUACAO", "Situação");
  cxGridEventosMotivo = Coluna(*this, "cxGridEventosMotivo", "MOTIVO", "Retorno SEFAZ");
  b_SelecionarTodos = Add<TButton>("b_SelecionarTodos");
  b_SelecionarTodos->Caption = "Selecionar Todos";
  b_DesmarcarTodos = Add<TButton>("b_DesmarcarTodos");
  b_DesmarcarTodos->Caption = "Desmarcar Todos";
  b_InverterSelecao = Add<TButton>("b_InverterSelecao");
  b_InverterSelecao->Caption = "Inverter Seleção";

  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Exportar->OnClick = [this](TObject* s) { B_ExportarClick(s); };
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal) {
  idNotaFiscal_ = id_nota_fiscal;
  Q_NFe.Close();
  Q_NFe.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
  Q_NFe.Open();
  Q_Eventos.Close();
  Q_Eventos.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
  Q_Eventos.Open();
  ShowModal();
}

void TF_Consultar_Eventos_NFe::ConfiguraParametrosXML() {
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("codigo_empresa").SetAsFloat(EmpresaAtual().AsDouble());
  Q_ParametrosEDoc.Open();
  const std::pair<const char*, const char*> exigidos[] = {
      {"XML_HOST", "Atenção! Host não configurado!"},       {"XML_PORTA", "Atenção! Porta não configurada!"},
      {"XML_GRUPO", "Atenção! Grupo não configurado!"},     {"XML_USUARIO", "Atenção! Usuario não configurado!"},
      {"XML_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (const auto& [campo, mensagem] : exigidos) {
    // A company without settings has every setting missing.
    if (Q_ParametrosEDoc.IsEmpty() || Q_ParametrosEDoc.FieldByName(campo).IsNull()) {
      MessageDlg(mensagem, mtWarning, {mbOK});
      Abort();
    }
  }
  const std::string host = Q_ParametrosEDoc.FieldByName("XML_HOST").AsString();
  const std::string porta = Q_ParametrosEDoc.FieldByName("XML_PORTA").AsString();
  ServerURL = StartsText("http", Trim(host)) ? host + ":" + porta : "http://" + host + ":" + porta;
}

void TF_Consultar_Eventos_NFe::B_VisualizaClick(TObject* /*Sender*/) {
  Q_NFe.Close();
  Q_Eventos.Close();
  Close();
}

void TF_Consultar_Eventos_NFe::B_ImprimeClick(TObject* /*Sender*/) {
  HourGlass ampulheta;
  ConfiguraParametrosXML();
  const std::string delimitador = Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString();
  http_.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + Q_ParametrosEDoc.FieldByName("CNPJ").AsString() +
                                "&grupo=" + Q_ParametrosEDoc.FieldByName("XML_GRUPO").AsString() +
                                "&usuario=" + Q_ParametrosEDoc.FieldByName("XML_USUARIO").AsString() +
                                "&senha=" + Q_ParametrosEDoc.FieldByName("XML_SENHA").AsString() + ";");
  std::string resposta;
  try {
    const net::HttpResponse resposta_http =
        http_.Get(ServerURL +
                  "/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,"
                  "xmldestinatario&Visao=TspdVWEventos&Filtro=chavenota=" +
                  Q_NFe.FieldByName("CHAVE_ACESSO").AsString());
    resposta = edoc::CorpoDaResposta(resposta_http);
  } catch (const std::exception& erro) {
    MessageDlg(std::string("Erro ao executar consulta:") + erro.what(), mtError, {mbOK});
    Abort();
  }
  if (resposta.find("EXCEPTION") != std::string::npos) {
    MessageDlg("Ocorreu um erro ao executar consulta: \"" + resposta + "\"", mtWarning, {mbOK});
    Abort();
  }
  if (resposta.find("Nenhum registro encontrado") != std::string::npos) {
    MessageDlg("Nenhum registro encontrado.", mtInformation, {mbOK});
    Abort();
  }
  RegistraEventos(resposta, delimitador.empty() ? '|' : delimitador[0]);
  Q_Eventos.Close();
  Q_Eventos.Open();
}

void TF_Consultar_Eventos_NFe::RegistraEventos(const std::string& resposta, char delimitador) {
  for (const TEventoNFe& evento : LeEventosNFe(resposta, delimitador)) {
    data::Query existe;
    existe.SQL.SetText(kSqlEventoExiste);
    existe.ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal_);
    existe.ParamByName("handle_edoc").SetAsFloat(evento.handle);
    existe.Open();
    if (existe.FieldByName("QTDE").AsInteger() > 0) continue;  // recorded rows are never updated
    data::Query insere;
    insere.SQL.SetText(kSqlInsereEvento);
    insere.ParamByName("id_nota_fiscal_eventos").SetAsFloat(ProximoValorSequencia("korva_nfe.SQ_NOTA_FISCAL_EVENTOS"));
    insere.ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal_);
    insere.ParamByName("handle_edoc").SetAsFloat(evento.handle);
    insere.ParamByName("data_hora").SetAsDate(evento.dataHora);
    insere.ParamByName("tipo").SetAsString(evento.tipo);
    insere.ParamByName("protocolo").SetAsString(evento.protocolo);
    insere.ParamByName("situacao").SetAsString(evento.situacao);
    insere.ParamByName("motivo").SetAsString(evento.motivo);
    insere.ParamByName("xml").SetAsBlob(evento.xml);
    insere.ExecSQL();
  }
}

template <typename Acao>
void TF_Consultar_Eventos_NFe::PercorreEventos(Acao acao) {
  if (!Q_Eventos.Active() || Q_Eventos.IsEmpty()) return;
  const data::Bookmark atual = Q_Eventos.GetBookmark();
  Q_Eventos.DisableControls();
  try {
    for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) acao();
  } catch (...) {
    Q_Eventos.EnableControls();
    throw;
  }
  Q_Eventos.GotoBookmark(atual);
  Q_Eventos.EnableControls();
}

void TF_Consultar_Eventos_NFe::MarcarTodos(int valor) {
  PercorreEventos([&] {
    Q_Eventos.Edit();
    Q_Eventos.FieldByName("SELECIONADO").SetAsInteger(valor);
    Q_Eventos.Post();
  });
}

void TF_Consultar_Eventos_NFe::InverterSelecao() {
  PercorreEventos([&] {
    const bool marcado = Q_Eventos.FieldByName("SELECIONADO").AsInteger() == 1;
    Q_Eventos.Edit();
    Q_Eventos.FieldByName("SELECIONADO").SetAsInteger(marcado ? 0 : 1);
    Q_Eventos.Post();
  });
}

void TF_Consultar_Eventos_NFe::b_SelecionarTodosClick(TObject* /*Sender*/) { MarcarTodos(1); }
void TF_Consultar_Eventos_NFe::b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcarTodos(0); }
void TF_Consultar_Eventos_NFe::b_InverterSelecaoClick(TObject* /*Sender*/) { InverterSelecao(); }

void TF_Consultar_Eventos_NFe::B_ExportarClick(TObject* /*Sender*/) {
  std::string pasta;
  if (!SelectDirectory("", "", pasta)) return;
  int gravados = 0;
  const std::string chave = Q_NFe.FieldByName("CHAVE_ACESSO").AsString();
  PercorreEventos([&] {
    if (Q_Eventos.FieldByName("SELECIONADO").AsInteger() != 1 || Q_Eventos.FieldByName("XML").IsNull()) return;
    const std::string nome = chave + "_" + ParteNomeArquivo(Q_Eventos.FieldByName("TIPO").AsString()) + "_" +
                             Q_Eventos.FieldByName("ID_NOTA_FISCAL_EVENTOS").AsString() + ".xml";
    const std::filesystem::path arquivo = std::filesystem::path(pasta) / nome;
    const Bytes xml = Q_Eventos.FieldByName("XML").AsBytes();
    WriteWholeFile(arquivo.string(), std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()),
                   "Não foi possível gravar o arquivo \"" + arquivo.string() + "\".");
    ++gravados;
  });
  if (gravados == 0) return;
  if (MessageDlg("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    os::Shell().Open(pasta);
}

}  // namespace korva::notes
