// The titles of the collection instructions screen: the statement the filters choose, the text
// filter (its value always a bound parameter), search and include, the title sort, and the list
// of titles without the ones already given an instruction.
#include "finance/collection_instructions/f_instrucao_titulo.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/hour_glass.h"

namespace korva {

namespace {

constexpr const char* kMarcaOrdem = "/* Clausula ORDER BY T */";

constexpr const char* kColunasTitulo =
    "T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       ET.CODIGO_ESPECIE \"Especie\",\n"
    "       SUBSTR(korva_fin.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) \"Favorecido\",\n"
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
    "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO,\n"
    "       T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
    "       korva_fin.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n";

constexpr const char* kEmpresas =
    "   AND (T.CODIGO_EMPRESA = :empresa OR :empresa = 0)\n"
    "   AND (T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local OR :codigo_empresa_local = 0)";

// Open titles related to orders of load lists whose folder is closed, sent to the bank (title
// species with remittance, bank-slip collection species) and without a remittance instruction.
std::string PastasFechadas() {
  return std::string("SELECT /*PRG#4062*/ DISTINCT ") + kColunasTitulo +
         "  FROM korva_fin.titulo_receber T, korva_fin.relacionamento_titulo_receber R, korva_ven.item_romaneio IR,\n"
         "       korva_ven.romaneio RO, korva_fin.especie_titulo ET, korva_fin.especie_cobranca EC\n"
         " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
         "   AND IR.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
         "   AND RO.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO AND RO.DATA_BAIXA IS NOT NULL\n"
         "   AND ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND ET.REMESSA_BANCARIA = 1\n"
         "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'\n"
         "   AND T.DATA_BAIXA IS NULL\n" +
         kEmpresas +
         "\n   AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo I, korva_fin.instrucao_cobranca IC\n"
         "                    WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
         "                      AND IC.CODIGO_INSTRUCAO = I.CODIGO_INSTRUCAO AND IC.GERA_REMESSA = 1)";
}

std::string Envolve(const std::string& sql) { return "SELECT * FROM (\n" + sql + "\n) X"; }

bool Numerico(data::FieldType tipo) {
  return tipo == data::ftInteger || tipo == data::ftLargeint || tipo == data::ftFloat || tipo == data::ftCurrency;
}

}  // namespace

std::string TF_Instrucao_Titulo::BaseTitulosProjetada() {
  return std::string("SELECT /*PRG#4062*/ ") + kColunasTitulo +
         "  FROM korva_fin.V_Titulo_Receber T, korva_fin.especie_titulo ET\n"
         " WHERE ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
         "   AND T.DATA_BAIXA IS NULL\n" +
         kEmpresas;
}

std::string TF_Instrucao_Titulo::BaseTitulos() const {
  if (CheckBox1->Checked()) {
    const char* coluna = RadioButton1->Checked() ? "T.DATA_VENCIMENTO" : "T.DATA_EMISSAO";
    return sql_anterior_titulo + "\n   AND " + coluna + " BETWEEN :data_inicial AND :data_final";
  }
  if (CheckBox2->Checked()) {
    std::string sql = PastasFechadas();
    if (cbEspecie->Checked()) sql += "\n   AND ET.CODIGO_ESPECIE = :CODIGO_ESPECIE";
    return sql;
  }
  return sql_anterior_titulo;
}

std::string TF_Instrucao_Titulo::CondicaoFiltro() const {
  if (Trim(Word_Search->Text()).empty() || ComboBox1->ItemIndex() < 0) return "";
  const std::string coluna = "\"" + ComboBox1->Text() + "\"";
  const std::string operador = ComboBox2->ItemIndex() < 0 ? "Contendo" : ComboBox2->Text();
  if (operador == "Contendo") return "WHERE " + coluna + " LIKE '%' || :VALOR_PESQUISA || '%'";
  if (operador == "Iniciado") return "WHERE " + coluna + " LIKE :VALOR_PESQUISA || '%'";
  if (operador == "Finalizado") return "WHERE " + coluna + " LIKE '%' || :VALOR_PESQUISA";
  return "WHERE " + coluna + " " + operador + " :VALOR_PESQUISA";
}

Variant TF_Instrucao_Titulo::ValorFiltro() const {
  std::string valor = Trim(Word_Search->Text());
  if (RadioMaiuscula->Checked()) valor = UpperCase(valor);
  if (RadioMinuscula->Checked()) valor = LowerCase(valor);
  const std::string operador = ComboBox2->ItemIndex() < 0 ? "Contendo" : ComboBox2->Text();
  const bool comparacao = operador != "Contendo" && operador != "Iniciado" && operador != "Finalizado";
  // Compared (not matched as text), a number or date column takes the typed value as such.
  data::Field* campo = Q_Titulo.Active() ? Q_Titulo.FindField(ComboBox1->Text()) : nullptr;
  if (comparacao && campo != nullptr) {
    if (Numerico(campo->DataType())) return Variant(StrToFloat(valor));
    if (campo->DataType() == data::ftDate || campo->DataType() == data::ftDateTime) return Variant(StrToDate(valor));
  }
  return Variant(valor);
}

void TF_Instrucao_Titulo::AbreTitulos(data::Query& query) {
  const auto define = [&query](const char* nome, const Variant& valor) {
    if (data::Param* p = query.GetParams().FindParam(nome)) p->SetValue(valor);
  };
  const Variant empresa = DBLookupComboBox1->KeyValue();
  define("empresa", empresa.IsNull() ? Variant(0) : empresa);
  const std::string local = Trim(EdtEmpresaLocal->Text());
  define("codigo_empresa_local", Variant(pnlContaCorrente->Visible && !local.empty() ? StrToFloat(local) : 0.0));
  if (CheckBox1->Checked()) {
    define("data_inicial", Variant::FromDate(DateEdit1->Date()));
    define("data_final", Variant::FromDate(DateEdit2->Date()));
  }
  if (cbEspecie->Checked()) define("CODIGO_ESPECIE", Variant(Trim(edEspecie->Text())));
  if (query.GetParams().FindParam("VALOR_PESQUISA") != nullptr)
    define("VALOR_PESQUISA", ValorFiltro());
  if (devolucao) define("SEQUENCIAL_PEDIDO", Variant(Devolucao.pedido_titulos));
  query.Open();
}

std::string TF_Instrucao_Titulo::ExcluiListados() {
  std::string chaves;
  if (!Q_Instrucao.Active()) return "";
  data::Query& lista = Q_Instrucao;
  const data::Bookmark atual = lista.GetBookmark();
  for (lista.First(); !lista.Eof(); lista.Next())
    chaves += (chaves.empty() ? "" : ", ") + FormatFloat("0", lista.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
  if (!lista.IsEmpty()) lista.GotoBookmark(atual);
  return chaves.empty() ? "" : "\"Chave\" NOT IN (" + chaves + ")";
}

void TF_Instrucao_Titulo::B_PesquisaClick(TObject* /*Sender*/) {
  if (devolucao) return;
  const std::string condicao = CondicaoFiltro();
  sql_apos_pesquisa = "SELECT * FROM (\n" + BaseTitulos() + "\n)\n/* Clausula WHERE */\n" + condicao +
                      "\n/* Clausula ORDER BY */";
  Montar_SQL_Titulo();
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
  if (devolucao) return;
  const std::string fora = ExcluiListados();
  Q_Titulo.Close();
  Q_Titulo.SQL.SetText(Envolve(sql_apos_pesquisa) + (fora.empty() ? "" : "\n WHERE " + fora));
  AbreTitulos(Q_Titulo);
}

void TF_Instrucao_Titulo::SpeedButton2Click(TObject* /*Sender*/) {
  if (devolucao) return;
  // The titles found are included with the instruction typed: without one nothing is searched.
  if (Trim(Edit_Instrucao->Text()).empty()) {
    MessageDlg(kInformeInstrucao, mtError, TMsgDlgButtons{mbOK});
    Edit_Instrucao->SetFocus();
    Abort();
  }
  const std::string base = BaseTitulos();
  filtro_pesquisar_incluir = CondicaoFiltro();
  sql_apos_pesquisa2 = "SELECT * FROM (\n" + base + "\n)\n/* Clausula WHERE */\n" + filtro_pesquisar_incluir +
                       "\n/* Clausula ORDER BY */";
  const std::string fora = ExcluiListados();
  Q_Auxiliar.Close();
  Q_Auxiliar.SQL.SetText(Envolve(sql_apos_pesquisa2) + (fora.empty() ? "" : "\n WHERE " + fora));
  AbreTitulos(Q_Auxiliar);
  Variant encontrado;
  for (Q_Auxiliar.First(); !Q_Auxiliar.Eof(); Q_Auxiliar.Next()) {
    const Variant chave = Q_Auxiliar.FieldByName("Chave").AsVariant();
    if (encontrado.IsNull()) encontrado = chave;
    InsereClausulaIn(0, chave);
  }
  Q_Auxiliar.Close();
  sql_apos_pesquisa = Envolve(base) + "\n WHERE \"Chave\" IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 0)";
  Montar_SQL_Titulo();
  if (encontrado.IsNull()) return;
  Q_Titulo.Locate("Chave", encontrado);
  DBGrid1->SelectedRows().Clear();
  b_adiciona->Click();
}

void TF_Instrucao_Titulo::b_selecionaClick(TObject* /*Sender*/) {
  if (!Q_Titulo.Active()) return;
  DBGrid1->SelectedRows().Clear();
  for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next()) DBGrid1->SelectedRows().SetCurrentRowSelected(true);
  Q_Titulo.First();
}

void TF_Instrucao_Titulo::OrdenaTitulos(TColumn* Column) {
  if (Column == nullptr || Column->FieldName.empty()) return;
  HourGlass ampulheta;
  std::string sql = Q_Titulo.SQL.Text();
  const size_t marca = sql.find(kMarcaOrdem);
  sql = marca == std::string::npos ? Envolve(sql) : sql.substr(0, marca);
  while (!sql.empty() && (sql.back() == '\n' || sql.back() == ' ')) sql.pop_back();
  Q_Titulo.Close();
  Q_Titulo.SQL.SetText(sql + "\n" + kMarcaOrdem + "\nORDER BY \"" + Column->FieldName + "\"");
  AbreTitulos(Q_Titulo);
}

void TF_Instrucao_Titulo::CheckBox1Click(TObject* /*Sender*/) {
  const bool periodo = CheckBox1->Checked();
  for (TControl* c : std::initializer_list<TControl*>{RadioButton1, RadioButton2, Label_De, DateEdit1, Label_Ate, DateEdit2})
    c->Visible = periodo;
  if (!periodo) return;
  DateEdit1->SetDate(Date());
  DateEdit2->SetDate(Date());
  CheckBox2->SetChecked(false);
}

void TF_Instrucao_Titulo::CheckBox2Click(TObject* /*Sender*/) {
  const bool pastas = CheckBox2->Checked();
  for (TControl* c : std::initializer_list<TControl*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie})
    c->Visible = pastas;
  if (!pastas) return;
  cbEspecie->SetChecked(false);
  cbEspecieClick(cbEspecie);
  CheckBox1->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieClick(TObject* /*Sender*/) {
  const bool especie = cbEspecie->Checked();
  edEspecie->Enabled = especie;
  SpeedButton1->Enabled = especie;
  edEspecie->Color = especie ? clWindow : clBtnFace;
  if (especie && edEspecie->CanFocus()) edEspecie->SetFocus();
}

}  // namespace korva
