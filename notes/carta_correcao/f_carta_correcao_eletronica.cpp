#include "notes/carta_correcao/f_carta_correcao_eletronica.h"

#include "edoc/service/edoc_client.h"
#include "frame/files/folders.h"
#include "frame/files/shell_files.h"
#include "frame/korva_lookups.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica_detalhe.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica_impressao.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica = nullptr;

namespace {

// State of the last exchange with the service, shared by the forms of the letter screen.
std::string cStat;
bool statusEmail = false;
std::string situacaoRetorno;
std::string motivoRetorno;
std::string protocoloRetorno;

constexpr const char* kSqlNFe =
    "SELECT /*PRG# 8994*/ n.id_nota_fiscal, n.especie, n.serie, n.numero_documento, n.chave_acesso, n.data_emissao,\n"
    "       n.data_saida_entrada, n.id_entidade_dest codigo_entidade, n.dest_cnpj_cpf cnpj_cpf_dest,\n"
    "       n.dest_razao_social nome_dest, n.valor_total, n.situacao, n.codigo_empresa, n.tipo_documento, n.uf,\n"
    "       uf.uf sigla_uf, uf.codigo_orgao_sefaz, uf.fuso_horario,\n"
    "       korva.so_numero(e.cgc) cnpj_emitente_nfe, e.razao_social nome_emitente\n"
    "  FROM korva_nfe.nota_fiscal n, korva_mat.estado uf, korva_fis.empresa e\n"
    " WHERE uf.codigo_orgao_sefaz(+) = n.uf\n"
    "   AND e.codigo_empresa(+) = n.codigo_empresa\n"
    "   AND n.id_nota_fiscal = :id_nota_fiscal";

// The event's moment: the server's now written in the zone of the note's state, and that zone's
// offset, which the service joins to it.
constexpr const char* kSqlMomentoEvento =
    "SELECT SUBSTR(korva_fis.data_hora_fuso(SYSDATE, :uf), 1, 19) data_hora_evento,\n"
    "       korva_fis.fuso_horario_uf(:uf) fuso\n"
    "  FROM dual";

constexpr const char* kSqlCartas =
    "SELECT /*PRG# 8994*/ c.id_nota_fiscal_cce, c.texto_correcao, c.sequencial_evento, c.data_registro_evento, c.xml,\n"
    "       c.numero_protocolo, c.data_criacao, c.usuario_criacao, c.data_ultimo_email, c.usuario_ultimo_email,\n"
    "       n.id_nota_fiscal, n.chave_acesso, n.id_entidade_dest codigo_entidade,\n"
    "       TO_CHAR(c.data_criacao, 'dd/MM/yyyy') || '  ' || c.usuario_criacao criacao,\n"
    "       TO_CHAR(c.data_ultimo_email, 'dd/MM/yyyy') || '  ' || c.usuario_ultimo_email email\n"
    "  FROM korva_nfe.nota_fiscal n, korva_nfe.nota_fiscal_cce c\n"
    " WHERE c.id_nota_fiscal(+) = n.id_nota_fiscal\n"
    "   AND n.id_nota_fiscal = :id_nota_fiscal\n"
    " ORDER BY c.sequencial_evento";

constexpr const char* kSqlModificaCarta =
    "UPDATE /*PRG# 8994*/ korva_nfe.nota_fiscal_cce\n"
    "   SET data_ultimo_email = :data_ultimo_email, usuario_ultimo_email = :usuario_ultimo_email\n"
    " WHERE id_nota_fiscal_cce = :OLD_id_nota_fiscal_cce";

constexpr const char* kSqlBuscaEvento =
    "SELECT /*PRG# 8994*/ NVL(MAX(sequencial_evento), 0) + 1 evento\n"
    "  FROM korva_nfe.nota_fiscal_cce WHERE id_nota_fiscal = :id_nota_fiscal";

constexpr const char* kSqlDadosEmail =
    "SELECT /*PRG# 8994*/ email FROM korva_ven.entidade_email\n"
    " WHERE tipo_mail = 'FA' AND id_entidade = :codigo_entidade\n"
    " ORDER BY id_entidade_email";

constexpr const char* kSqlParametros =
    "SELECT /*PRG# 8994*/ p.* FROM korva_nfe.parametros p WHERE p.codigo_empresa = :codigo_empresa";

constexpr const char* kSqlUsuarioPreferencias =
    "SELECT /*PRG# 8994*/ up.id_usuario_preferencias, up.utiliza_impressao_edoc, up.impressora, up.id_entidade\n"
    "  FROM korva.usuario_preferencias up, korva_rh.funcionario f\n"
    " WHERE f.id_entidade = up.id_entidade\n"
    "   AND UPPER(TRIM(f.username)) = UPPER(TRIM(USER))";

constexpr const char* kSqlParametrosCookie =
    "SELECT /*PRG# 8994*/ p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_senha, p.edoc_delimitador,\n"
    "       korva.so_numero(e.cgc) cnpj\n"
    "  FROM korva_nfe.parametros p, korva_fis.empresa e\n"
    " WHERE e.codigo_empresa = p.codigo_empresa AND p.codigo_empresa = :codigo_empresa";

constexpr const char* kSqlInsereCarta =
    "BEGIN /*PRG# 8994*/\n"
    "  INSERT INTO korva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,\n"
    "         sequencia_evento, data_registro_evento, xml)\n"
    "  VALUES (:id_nota_fiscal_cce, :id_nota_fiscal, :texto_correcao, :sequencial_evento, :sequencial_evento,\n"
    "          :data_registro_evento, NULL);\n"
    "END;";

constexpr const char* kSqlProtocolo =
    "UPDATE /*PRG# 8994*/ korva_nfe.nota_fiscal_cce SET numero_protocolo = :numero_protocolo\n"
    " WHERE id_nota_fiscal_cce = :id_nota_fiscal_cce";

constexpr TColor kAzulSelecao = static_cast<TColor>(6956042);

// Windows' alphanumeric test on the system code page: ASCII letters and digits and the letters
// of the Latin-1 range, accented ones included.
bool AlfaNumerico(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
  return c == 0x160 || c == 0x161 || c == 0x152 || c == 0x153 || c == 0x17D || c == 0x17E || c == 0x178 ||
         c == 0x192;
}

// The code point of one UTF-8 character.
char32_t CodePoint(const std::string& caractere) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(caractere[i]); };
  if (caractere.empty()) return 0;
  if (byte(0) < 0x80) return byte(0);
  if (caractere.size() == 2) return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
  if (caractere.size() == 3)
    return static_cast<char32_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
  if (caractere.size() == 4)
    return static_cast<char32_t>(((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                                 (byte(3) & 0x3F));
  return 0xFFFD;
}

// The memo's text as the user typed it: its lines joined by CR LF, without a line end after the
// last one.
std::string TextoDigitado(const TMemo& memo) {
  std::string texto = memo.Lines.Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  return texto;
}

std::string SubstituiPrimeiro(std::string texto, const std::string& de, const std::string& para) {
  const size_t at = texto.find(de);
  if (at != std::string::npos) texto.replace(at, de.size(), para);
  return texto;
}

// The fields of an answer split at the delimiter, counted from 1; "" past the last.
std::string Campo(const std::vector<std::string>& campos, size_t numero) {
  return numero >= 1 && numero <= campos.size() ? campos[numero - 1] : std::string();
}

// Everything after the n-th delimiter.
std::string RestoApos(const std::string& texto, const std::string& delimitador, int n) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = texto.find(delimitador, at);
    if (at == std::string::npos) return "";
    at += delimitador.size();
  }
  return texto.substr(at);
}

std::vector<std::string> Divide(const std::string& texto, const std::string& delimitador) {
  std::vector<std::string> partes;
  if (delimitador.empty()) return {texto};
  size_t inicio = 0;
  for (;;) {
    const size_t fim = texto.find(delimitador, inicio);
    partes.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + delimitador.size();
  }
  return partes;
}

}  // namespace

KORVA_REGISTER_FORM(TF_CartaCorrecaoEletronica);

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Carta de Correção Eletrônica ";
  F_CartaCorrecaoEletronica = this;
  for (TSpeedButton* button : {B_Altera, B_Exclui, B_Localiza}) button->Visible = false;
  B_Pesquisa_Principal->Visible = true;
  B_Pesquisa_Principal->Caption = "&Reenviar Email";
  // The preview and print buttons and the preview's menu item are this screen's own texts, which
  // the base's translator must not put back.
  siLang_F_EntryGrid5.AddCaption("B_Filtro", {"Pre&view", "Pre&view", "Pre&view"});
  siLang_F_EntryGrid5.AddCaption("Filtro1", {"Pre&view", "Pre&view", "Pre&view"});
  siLang_F_EntryGrid5.AddCaption("B_Print", {"Im&prime", "Im&prime", "&Print"});
  B_Filtro->Caption = "Pre&view";
  B_Print->Caption = "Im&prime";
  Filtro1->Caption = "Pre&view";
  Filtro1->ShortCut = TextToShortCut("Ctrl+V");
  Imprime1->Caption = "&Imprime";
  Altera1->Visible = false;
  Exclui1->Visible = false;
  ReenviarEmail1 = Add<TMenuItem>("ReenviarEmail1", PopupMenu1);
  ReenviarEmail1->Caption = "Reenviar Email";
  ReenviarEmail1->ShortCut = TextToShortCut("Ctrl+R");
  Preview1 = Filtro1;

  Q_NFe.Name = "Q_NFe";
  Q_NFe.SQL.SetText(kSqlNFe);
  Q_NFe.AfterOpen = [this](data::DataSet&) { Q_NFe.FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00"; };
  DS_NFe.Name = "DS_NFe";
  DS_NFe.SetDataSet(&Q_NFe);
  MainTable.SQL.SetText(kSqlCartas);
  // The note's own row, outer-joined while it has no letter, is no letter: the grid lists the
  // letters only, and shows no row for a note without one.
  MainTable.SetFilter("ID_NOTA_FISCAL_CCE IS NOT NULL");
  MainTable.SetFiltered(true);
  UPD_MainTable.ModifySQL.SetText(kSqlModificaCarta);
  Q_buscaEvento.Name = "Q_buscaEvento";
  Q_buscaEvento.SQL.SetText(kSqlBuscaEvento);
  Q_DadosEmail.Name = "Q_DadosEmail";
  Q_DadosEmail.SQL.SetText(kSqlDadosEmail);
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_UsuarioPreferencias.Name = "Q_UsuarioPreferencias";
  Q_UsuarioPreferencias.SQL.SetText(kSqlUsuarioPreferencias);

  Panel_Nota = Add<TPanel>("Panel_Nota");
  Panel_Nota->Align = alTop;
  // Each value beside its label; the exit (entry) date and the customer's (supplier's) code are
  // named by the labels the note's kind captions (setaLabelsNotaEntradaSaida).
  TLabel* rotulo = nullptr;
  const struct {
    const char* campo;
    const char* nome;
    const char* legenda;
    TLabel*& rotulo;
  } cabecalho[] = {{"ID_NOTA_FISCAL", "lblID_NOTA_FISCAL", "Id NFe", rotulo},
                   {"ESPECIE", "lblESPECIE", "Espécie", rotulo},
                   {"SERIE", "lblSERIE", "Série", rotulo},
                   {"NUMERO_DOCUMENTO", "lblNUMERO_DOCUMENTO", "Número", rotulo},
                   {"CHAVE_ACESSO", "lblCHAVE_ACESSO", "Chave de Acesso", rotulo},
                   {"DATA_EMISSAO", "lblDATA_EMISSAO", "Data Emissão", rotulo},
                   {"DATA_SAIDA_ENTRADA", "lblDataEntradaSaida", "", lblDataEntradaSaida},
                   {"CODIGO_ENTIDADE", "lblCodigoClienteFornecedor", "", lblCodigoClienteFornecedor},
                   {"CNPJ_CPF_DEST", "lblCNPJ_CPF_DEST", "CNPJ/CPF", rotulo},
                   {"NOME_DEST", "lblNOME_DEST", "Nome", rotulo},
                   {"VALOR_TOTAL", "lblVALOR_TOTAL", "Valor Total", rotulo}};
  for (const auto& linha : cabecalho) {
    linha.rotulo = Add<TLabel>(linha.nome, Panel_Nota);
    linha.rotulo->Caption = linha.legenda;
    TDBText* texto = Add<TDBText>(std::string("DBText") + linha.campo, Panel_Nota);
    texto->SetDataSource(&DS_NFe);
    texto->SetDataField(linha.campo);
  }

  cxGrid1DBTableView1 = Add<TGridView>("cxGrid1DBTableView1");
  cxGrid1DBTableView1->Align = alClient;
  cxGrid1DBTableView1->SetDataSource(&DS_MainTable);
  cxGrid1DBTableView1->Editable = false;
  const std::pair<const char*, const char*> colunas[] = {
      {"SEQUENCIAL_EVENTO", "Id Evento"}, {"NUMERO_PROTOCOLO", "Protocolo"}, {"DATA_REGISTRO_EVENTO", "Registrado em"},
      {"CRIACAO", "Criado em"},           {"TEXTO_CORRECAO", "Texto Correção"}, {"EMAIL", "Último Email"}};
  for (const auto& [campo, titulo] : colunas) {
    TGridColumn* coluna = Add<TGridColumn>(std::string("cxGrid1DBTableView1") + campo, cxGrid1DBTableView1);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Editing = false;
  }
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TGridView* view, const TGridCell& cell, TCellStyle& style) {
    cxGrid1DBTableView1CustomDrawCell(view, cell, style);
  };

  http_.SetConnectTimeout(std::chrono::milliseconds(15'000));
  http_.SetTimeout(std::chrono::milliseconds(300'000));

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Pesquisa_Principal->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
  ReenviarEmail1->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
  Detalhe = CreateOwned<TF_CartaCorrecaoEletronicaDetalhe>(ApplicationOwner(), *this);
}

TF_CartaCorrecaoEletronica::~TF_CartaCorrecaoEletronica() {
  delete Detalhe;
  if (F_CartaCorrecaoEletronica == this) F_CartaCorrecaoEletronica = nullptr;
}

// The rows MainTable shows are the note's letters (its filter leaves the note's own row out).
int TF_CartaCorrecaoEletronica::QuantidadeCartas() { return MainTable.RecordCount(); }

void TF_CartaCorrecaoEletronica::gerenciarCCE(int id_nota_fiscal, int16_t& qtdeCCe) {
  Q_NFe.Close();
  Q_NFe.ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
  Q_NFe.Open();
  if (Q_NFe.FieldByName("SITUACAO").AsString() != "A") {
    MessageBox("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!", "Atenção",
               MB_OK | MB_ICONWARNING);
    Abort();
  }
  setaLabelsNotaEntradaSaida(static_cast<int16_t>(Q_NFe.FieldByName("TIPO_DOCUMENTO").AsInteger()));
  MainTable.Close();
  MainTable.ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
  MainTable.Open();
  qtdeCCe = static_cast<int16_t>(QuantidadeCartas());
  Q_buscaEvento.Close();
  Q_buscaEvento.ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
  Q_buscaEvento.Open();
  idEvento = static_cast<int16_t>(Q_buscaEvento.FieldByName("EVENTO").AsInteger());
  ShowModal();
  qtdeCCe = static_cast<int16_t>(QuantidadeCartas());
}

void TF_CartaCorrecaoEletronica::setaLabelsNotaEntradaSaida(int16_t tipoDocumento) {
  lblCodigoClienteFornecedor->Caption = tipoDocumento == 1 ? "Código Cliente" : "Código Fornecedor";
  lblDataEntradaSaida->Caption = tipoDocumento == 1 ? "Data Saída" : "Data Entrada";
}

void TF_CartaCorrecaoEletronica::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  protocoloRetorno.clear();
  statusEmail = false;
  Q_UsuarioPreferencias.Close();
  Q_UsuarioPreferencias.Open();
  Q_Parametros.Close();
  Q_Parametros.ParamByName("codigo_empresa").SetAsFloat(Q_NFe.FieldByName("CODIGO_EMPRESA").AsFloat());
  Q_Parametros.Open();
  Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::MainTableAfterPost(data::DataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterPost(DataSet);
  MainTable.ApplyUpdates();
  MainTable.CommitUpdates();
}

void TF_CartaCorrecaoEletronica::Atualiza_Tela() {
  const bool carta = MainTable.Active() && !MainTable.IsEmpty() && !MainTable.FieldByName("ID_NOTA_FISCAL_CCE").IsNull();
  for (TSpeedButton* button : {B_Print, B_Pesquisa_Principal, B_Filtro}) button->Enabled = carta;
  for (TMenuItem* item : {ReenviarEmail1, Preview1, Imprime1}) item->Enabled = carta;
}

void TF_CartaCorrecaoEletronica::cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                   TCellStyle& Style) {
  int colunaEmail = -1;
  for (int c = 0; c < Sender->ColumnCount(); ++c)
    if (Sender->Columns(c)->FieldName == "EMAIL") colunaEmail = c;
  const bool semEmail = colunaEmail < 0 || Trim(Sender->CellText(Cell.Row, colunaEmail)).empty();
  Style.Font.Color = semEmail ? clRed : clBlack;
  if (Cell.Selected) {
    Style.Font.Color = clWhite;
    Style.Color = kAzulSelecao;
  }
}

std::string TF_CartaCorrecaoEletronica::getcStat() const { return cStat; }
bool TF_CartaCorrecaoEletronica::getcStatusEmail() const { return statusEmail; }

void TF_CartaCorrecaoEletronica::B_NovoClick(TObject* /*Sender*/) {
  Detalhe->limparFormulario();
  Detalhe->ShowModal();
  Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::B_Pesquisa_PrincipalClick(TObject* /*Sender*/) {
  if (MessageBox("Deseja reenviar XML da Carta de Correção Eletrônica ?", "Atenção", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  try {
    EnviarXMLCCeDestinatario(true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    MessageDlg(std::string("Problemas ao reenviar e-mail!") + "\r" + erro.what(), mtError, {mbOK});
  }
}

void TF_CartaCorrecaoEletronica::setarParametrosCookie() {
  data::Query parametros;
  parametros.SQL.SetText(kSqlParametrosCookie);
  parametros.ParamByName("codigo_empresa").SetAsFloat(Q_NFe.FieldByName("CODIGO_EMPRESA").AsFloat());
  parametros.Open();
  ServerURL_ = "http://" + parametros.FieldByName("EDOC_HOST").AsString() + ":" +
               parametros.FieldByName("EDOC_PORTA").AsString();
  Delimitador = parametros.FieldByName("EDOC_DELIMITADOR").AsString();
  http_.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + parametros.FieldByName("CNPJ").AsString() +
                                "&grupo=" + parametros.FieldByName("EDOC_GRUPO").AsString() +
                                "&usuario=" + parametros.FieldByName("EDOC_USUARIO").AsString() +
                                "&senha=" + parametros.FieldByName("EDOC_SENHA").AsString() + ";");
}

void TF_CartaCorrecaoEletronica::validaException(const std::string& retorno) const {
  if (retorno.find("EXCEPTION") == std::string::npos) return;
  // The answer is UTF-8 already; the text after the class is raised as it is.
  throw Exception(RestoApos(retorno, Delimitador, 2));
}

void TF_CartaCorrecaoEletronica::validaRetorno(const std::string& retorno, const std::string& tipo) {
  const std::vector<std::string> campos = Divide(retorno, Delimitador);
  if (tipo == "C") {
    motivoRetorno = Campo(campos, 3);
    situacaoRetorno = Campo(campos, 4);
    exibirLog(Campo(campos, 3), clBlack);
  } else if (tipo == "T") {
    situacaoRetorno = Campo(campos, 1);
    if (situacaoRetorno == "AUTORIZADA") {
      protocoloRetorno = Campo(campos, 2);
      cStat = Campo(campos, 3);
      exibirLog(Campo(campos, 3), clBlack);
      exibirLog(RestoApos(retorno, Delimitador, 3), clBlack);
    } else {
      cStat = Campo(campos, 3);
      situacaoRetorno = Campo(campos, 3);
      motivoRetorno = RestoApos(retorno, Delimitador, 3);
      exibirLog(motivoRetorno, clRed);
    }
  }
}

void TF_CartaCorrecaoEletronica::exibirLog(const std::string& texto, TColor cor) {
  StringList linhas;
  linhas.SetText(texto);
  if (linhas.Count() == 0) linhas.Add("");
  for (int i = 0; i < linhas.Count(); ++i)
    Detalhe->logProgresso->AddLine(linhas[i], cor, cor == clRed ? TFontStyles{fsBold} : TFontStyles{});
  ProcessMessages();
}

void TF_CartaCorrecaoEletronica::consultarNFeManagerEdoc() {
  setarParametrosCookie();
  const std::string retorno = edoc::CorpoDaResposta(http_.Get(
      ServerURL_ +
      "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,"
      "dtAutorizacao&Filtro=chave=" +
      Q_NFe.FieldByName("CHAVE_ACESSO").AsString()));
  validaException(retorno);
  validaRetorno(retorno, "C");
}

std::string TF_CartaCorrecaoEletronica::removeCaracteresEnter(const std::string& texto) {
  static const std::u32string kPermitidos = U"<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`";
  const std::string trocado = SubstituiPrimeiro(SubstituiPrimeiro(texto, "ç", "c"), "Ç", "C");
  std::string resultado;
  for (const std::string& caractere : Characters(trocado)) {
    const char32_t c = CodePoint(caractere);
    if (AlfaNumerico(c) || c == U' ' || kPermitidos.find(c) != std::u32string::npos)
      resultado += caractere;
    else if (c == U'\r')
      resultado += "  ";
  }
  return resultado;
}

void TF_CartaCorrecaoEletronica::enviarCCE(TObject* /*Sender*/) {
  // The authority takes a correction of 15 to 1000 characters, counted on the text as it is sent.
  const int tamanho = Length(Trim(removeCaracteresEnter(TextoDigitado(*Detalhe->cxMemoTextoCorrecao))));
  if (tamanho < 15 || tamanho > 1000) {
    cStat.clear();
    MessageDlg("A correção deve ter de 15 a 1000 caracteres! (informados: " + std::to_string(tamanho) + ")", mtWarning,
               {mbOK});
    return;
  }
  const int idNota = Q_NFe.FieldByName("ID_NOTA_FISCAL").AsInteger();
  Q_buscaEvento.Close();
  Q_buscaEvento.ParamByName("id_nota_fiscal").SetAsInteger(idNota);
  Q_buscaEvento.Open();
  idEvento = static_cast<int16_t>(Q_buscaEvento.FieldByName("EVENTO").AsInteger());
  cStat.clear();
  Detalhe->habilitarControles(false);
  Detalhe->logProgresso->Lines.Clear();
  try {
    exibirLog("Configurando transmissão", clBlack);
    exibirLog("Consultando situação da NFe...", clBlack);
    consultarNFeManagerEdoc();
    if (situacaoRetorno != "AUTORIZADA") throw Exception(motivoRetorno);

    std::string retorno;
    try {
      setarParametrosCookie();
      const std::string correcao = Trim(removeCaracteresEnter(TextoDigitado(*Detalhe->cxMemoTextoCorrecao)));
      data::Query momento;
      momento.SQL.SetText(kSqlMomentoEvento);
      momento.ParamByName("uf").SetAsString(Q_NFe.FieldByName("SIGLA_UF").AsString());
      momento.Open();
      const std::vector<std::pair<std::string, std::string>> campos = {
          {"DOCUMENTO", "CCE"},
          {"chavenota", Q_NFe.FieldByName("CHAVE_ACESSO").AsString()},
          {"dhEvento", momento.FieldByName("DATA_HORA_EVENTO").AsString()},
          {"orgao", Q_NFe.FieldByName("CODIGO_ORGAO_SEFAZ").AsString()},
          {"SeqEvento", std::to_string(idEvento)},
          {"correcao", correcao},
          {"lote", "0"},
          {"fuso", momento.FieldByName("FUSO").AsString()}};
      std::string texto;
      std::string corpo;
      for (const auto& [nome, valor] : campos) {
        texto += nome + "=" + valor + "\r\n";
        // Each value is encoded: a correction holding "&" or "=" must not cut the form.
        corpo += (corpo.empty() ? "" : "&") + nome + "=" + net::UrlEncode(valor);
      }
      corpo += "&arquivo=" + net::UrlEncode(texto);
      retorno = edoc::CorpoDaResposta(
          http_.Post(ServerURL_ + "/ManagerAPIWeb/nfe/envia", corpo, "application/x-www-form-urlencoded"));
      validaException(retorno);
      validaRetorno(retorno, "T");
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& erro) {
      MessageDlg(std::string("Problemas ao enviar CCe!") + "\r" + erro.what(), mtError, {mbOK});
      Detalhe->habilitarControles(true);
      cStat.clear();
      return;
    }

    const double idCarta = ProximoValorSequencia("korva_nfe.sq_nota_fiscal_cce");
    data::Database& database = MainTable.GetDatabase();
    database.StartTransaction();
    try {
      data::Query insere;
      insere.SQL.SetText(kSqlInsereCarta);
      insere.ParamByName("id_nota_fiscal_cce").SetAsFloat(idCarta);
      insere.ParamByName("id_nota_fiscal").SetAsInteger(idNota);
      // The letter is stored as the user typed it, not as it was sent.
      insere.ParamByName("texto_correcao").SetAsString(TextoDigitado(*Detalhe->cxMemoTextoCorrecao));
      insere.ParamByName("sequencial_evento").SetAsInteger(idEvento);
      insere.ParamByName("data_registro_evento").SetAsDateTime(DataServidor());
      insere.ExecSQL();
      if (situacaoRetorno != "AUTORIZADA")
        throw Exception("    > " + cStat + "\r\n" + "    > " + motivoRetorno + "\r\r" +
                        "Falha no envio, CCe não registrada.");
      try {
        data::Query protocolo;
        protocolo.SQL.SetText(kSqlProtocolo);
        protocolo.ParamByName("numero_protocolo").SetAsString(protocoloRetorno);
        protocolo.ParamByName("id_nota_fiscal_cce").SetAsFloat(idCarta);
        protocolo.ExecSQL();
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        exibirLog(std::string("Evento registrado porém houve erro ao recuperar número do protocolo! Erro ") +
                      erro.what(),
                  clRed);
      }
      database.Commit();
    } catch (...) {
      if (database.InTransaction()) database.Rollback();
      throw;
    }
    exibirLog(retorno, clBlack);
    exibirLog("CCe enviada com sucesso!", clBlack);
    MainTable.Close();
    MainTable.Open();
    MainTable.Locate("ID_NOTA_FISCAL_CCE", Variant(idCarta));
    EnviarXMLCCeDestinatario(false);
    Detalhe->habilitarControles(true);
  } catch (const EAbort&) {
    Detalhe->habilitarControles(true);
    throw;
  } catch (const std::exception& erro) {
    Detalhe->habilitarControles(true);
    exibirLog(erro.what(), clRed);
    MessageDlg(std::string("Ocorreu um erro durante a transmissão da CCe.") + "\r" +
                   "Verifique a mensagem destacada em vermelho no campo \"Progresso da Operação\" !",
               mtError, {mbOK});
  }
}

void TF_CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail) {
  try {
    const Variant idCarta = MainTable.FieldByName("ID_NOTA_FISCAL_CCE").AsVariant();
    statusEmail = false;
    exibirLog("Carregando dados de email do Destinatário...", clBlack);
    Q_DadosEmail.Close();
    Q_DadosEmail.ParamByName("codigo_entidade").SetAsFloat(Q_NFe.FieldByName("CODIGO_ENTIDADE").AsFloat());
    Q_DadosEmail.Open();
    if (Q_DadosEmail.IsEmpty()) {
      if (reenviandoEmail) throw Exception("Não Existe Emails Cadastrados para o Destinatário.");
      exibirLog("Não Existe Emails Cadastrados para o Destinatário.", clRed);
      return;
    }
    exibirLog("Enviando XML para destinatarios...", clBlack);
    std::string ultimo;
    for (Q_DadosEmail.First(); !Q_DadosEmail.Eof(); Q_DadosEmail.Next()) {
      ultimo = Q_DadosEmail.FieldByName("EMAIL").AsString();
      setarParametrosCookie();
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      const std::vector<std::pair<std::string, std::string>> campos = {
          {"DOCUMENTO", "CCE"},
          {"EmailDestinatario", ultimo},
          {"ChaveNota", Q_NFe.FieldByName("CHAVE_ACESSO").AsString()},
          {"EmailCCo", ""},
          {"EmailCC", ""},
          {"Assunto", "Envio de Nota Fiscal Eletrônica"},
          {"Texto", "Segue em anexo o XML da Carta de Correção Eletrônica"},
          {"AnexaPDF", "1"}};
      std::string texto;
      for (const auto& [nome, valor] : campos) texto += nome + "=" + net::UrlEncode(valor) + "\r\n";
      exibirLog("Enviando email...", clBlack);
      validaException(edoc::CorpoDaResposta(http_.Post(ServerURL_ + "/ManagerAPIWeb/nfe/email",
                                                       net::UrlEncode(texto), "application/x-www-form-urlencoded")));
    }
    if (reenviandoEmail)
      MessageDlg(std::string("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!") +
                     "\r" + "Enviada para: " + ultimo,
                 mtInformation, {mbOK});
    else
      exibirLog("    > XML enviado para " + ultimo, clBlack);
    statusEmail = true;
    MainTable.Locate("ID_NOTA_FISCAL_CCE", idCarta);
    MainTable.Edit();
    MainTable.FieldByName("DATA_ULTIMO_EMAIL").SetAsDateTime(DataServidor());
    MainTable.FieldByName("USUARIO_ULTIMO_EMAIL").SetAsString(UsuarioAtual());
    MainTable.Post();
    MainTable.Close();
    MainTable.Open();
    MainTable.Locate("ID_NOTA_FISCAL_CCE", idCarta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

std::string TF_CartaCorrecaoEletronica::retornaPastaTemporaria() const { return PastaTemporaria(); }

void TF_CartaCorrecaoEletronica::B_FiltroClick(TObject* /*Sender*/) {
  try {
    setarParametrosCookie();
    const std::string chave = Q_NFe.FieldByName("CHAVE_ACESSO").AsString();
    const std::string arquivo = os::SafeJoin(retornaPastaTemporaria(), chave + ".pdf");
    const std::string endereco = Trim(edoc::CorpoDaResposta(http_.Get(
        ServerURL_ + "/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + chave + "&url=1&ModoImpressao=PDF")));
    net::HttpClient download;
    download.Download(endereco, arquivo);
    AbreArquivo(arquivo);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

void TF_CartaCorrecaoEletronica::B_PrintClick(TObject* /*Sender*/) {
  Owned<TF_CartaCorrecaoEletronicaImpressao> impressao = CreateForm<TF_CartaCorrecaoEletronicaImpressao>(*this);
  impressao->ShowModal();
}

}  // namespace korva::notes
