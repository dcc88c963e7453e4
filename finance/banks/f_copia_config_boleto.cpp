/*
 * Copies one barcode type with its fields to a chosen bank by running a single PL/SQL block. The
 * caller supplies the source through idTipoCodBarOrigem, and the user types or searches for the
 * destination code. Leaving the code field only displays the bank's name; the check that counts is
 * made on OK, just before the copy. The block draws new ids from the sequences, so the source rows
 * stay as they are.
 */
#include "finance/banks/f_copia_config_boleto.h"

#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The source type, when it exists, becomes a new type of the destination bank with a copy of each
// of its fields; a missing source copies nothing.
const char* const kSqlExecCopia =
    "DECLARE\n"
    "  v_id_tipo_codbar NUMBER;\n"
    "BEGIN /*PRG#3564*/\n"
    "  FOR t IN (SELECT DESCRICAO FROM korva_fin.tipo_codbar WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem) LOOP\n"
    "    SELECT korva_fin.sq_tipo_codbar.NEXTVAL INTO v_id_tipo_codbar FROM dual;\n"
    "    INSERT INTO korva_fin.tipo_codbar (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
    "      VALUES (v_id_tipo_codbar, :Codigo_Banco_Destino, t.DESCRICAO);\n"
    "    FOR c IN (SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO FROM korva_fin.config_boleto\n"
    "               WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem ORDER BY TIPO, ORDEM) LOOP\n"
    "      INSERT INTO korva_fin.config_boleto (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM,\n"
    "        DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
    "      VALUES (korva_fin.sq_config_boleto.NEXTVAL, v_id_tipo_codbar, :Codigo_Banco_Destino, c.ORDEM,\n"
    "        c.DESCRICAO, c.NOME_CAMPO, c.POSICAO, c.TAMANHO, c.TIPO);\n"
    "    END LOOP;\n"
    "  END LOOP;\n"
    "END;";

// Text that is not a whole number turns into code 0 here, so callers rule out 0 before asking. A
// null result means that no name was found for the code.
Variant NomeBanco(const std::string& codigo) {
  return BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", Variant(StrToIntDef(codigo, 0)));
}

}  // namespace

KORVA_REGISTER_FORM(TF_Copia_Config_Boleto);

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* owner) : TFilter(owner) {
  Caption = "Copiar Configuração do Boleto de um Banco para Outro";
  Add<TLabel>("LabelBancoOrigem")->Caption = "Banco Origem";
  L_BancoOrigem = Add<TLabel>("L_BancoOrigem");
  Add<TLabel>("LabelTipoCodBarOrigem")->Caption = "Tipo CodBar Origem";
  L_TipoCodBarOrigem = Add<TLabel>("L_TipoCodBarOrigem");
  Add<TLabel>("LabelBancoDestino")->Caption = "Banco Destino";
  edtBanco = Add<TEdit>("edtBanco");
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
  // Filters typed keys only. Text that gets in another way is still caught by StrToIntDef, which
  // yields 0 for anything that is not a number.
  edtBanco->OnKeyPress = [](TObject*, char& key) {
    if ((key < '0' || key > '9') && key != '\b') key = 0;
  };
  b_banco = Add<TSpeedButton>("b_banco");
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  LigaF3(edtBanco, b_banco);
  L_BancoDestino = Add<TLabel>("L_BancoDestino");
  Q_ExecCopia.Name = "Q_ExecCopia";
  Q_ExecCopia.SQL.SetText(kSqlExecCopia);
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
}

// An unknown code blanks the name but does not hold the user in the field, so the dialog can still
// be cancelled.
void TF_Copia_Config_Boleto::edtBancoExit(TObject* /*Sender*/) {
  const std::string codigo = Trim(edtBanco->Text());
  if (StrToIntDef(codigo, 0) == 0) return;
  const Variant nome = NomeBanco(codigo);
  L_BancoDestino->Caption = nome.IsNull() ? "" : nome.AsString();
}

void TF_Copia_Config_Boleto::b_bancoClick(TObject* /*Sender*/) {
  const Variant escolhido = PesquisaGlobal(
      "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM korva_fin.banco WHERE NOME LIKE :wordsearch ESCAPE '\\' ORDER BY NOME",
      2, true);
  if (escolhido.IsNullOrEmpty()) return;
  // The format "0" gives the code without decimals or separators, so 341.0 becomes "341", which
  // StrToIntDef can read back.
  edtBanco->SetText(FormatFloat("0", escolhido.AsDouble()));
  // Setting the text does not leave the field, so the exit handler is called directly to show the
  // chosen bank's name.
  edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::B_OKClick(TObject* Sender) {
  const std::string codigo = Trim(edtBanco->Text());
  // Repeats the lookup instead of relying on the label, which is for display only. The test for 0
  // comes first and spares the query when the text is empty or not a number.
  if (StrToIntDef(codigo, 0) == 0 || NomeBanco(codigo).IsNull()) {
    MessageBox("Banco Destino informado (" + codigo + ") não encontrado !\nInforme um Banco válido!",
               ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    if (edtBanco->CanFocus()) edtBanco->SetFocus();
    return;
  }
  data::Database& database = Q_ExecCopia.GetDatabase();
  // A transaction already open belongs to the caller. In that case this method neither commits nor
  // rolls back, and the copy stands or falls with the caller's work.
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    // The block uses each of these parameters more than once, but they are bound by name, so one
    // assignment covers all the places.
    Q_ExecCopia.ParamByName("id_tipo_codbar_origem").SetValue(Variant(idTipoCodBarOrigem));
    Q_ExecCopia.ParamByName("Codigo_Banco_Destino").SetValue(Variant(StrToIntDef(codigo, 0)));
    Q_ExecCopia.ExecSQL();
    if (propria) database.Commit();
  } catch (const std::exception& erro) {
    // InTransaction is asked again because the failure may have come from Commit, after which
    // there may be no open transaction to undo.
    if (propria && database.InTransaction()) database.Rollback();
    MessageBox("Problemas ao Copiar Tipo. Processo Cancelado!\n\n" + MensagemDoErro(erro), ".:: Advertência ::.",
               MB_ICONWARNING | MB_OK);
  }
  TFilter::B_OKClick(Sender);
}

}  // namespace korva::finance
