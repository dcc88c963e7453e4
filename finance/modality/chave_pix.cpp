#include "finance/modality/chave_pix.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

std::vector<TipoChavePix> TiposChavePix(bool dadosBancarios) {
  std::vector<TipoChavePix> tipos = {
      {"Telefone", "01", 14}, {"E-mail", "02", 77}, {"CPF/CNPJ", "03", 14}, {"Chave Aleatória", "04", 36}};
  if (dadosBancarios) tipos.push_back({"Dados Bancários", "05", 36});
  return tipos;
}

int LimiteChavePix(const std::string& tipo) {
  for (const TipoChavePix& t : TiposChavePix(true))
    if (tipo == t.valor) return t.limite;
  return 36;
}

bool AceitaTeclaChavePix(const std::string& tipo, std::string& chave, char tecla) {
  const bool digito = tecla >= '0' && tecla <= '9';
  if ((tipo == "01" || tipo == "03") && !digito && tecla != '\b') return false;
  if (tipo == "01" && chave.size() == 1 && chave[0] >= '0' && chave[0] <= '9') chave = "+55" + chave;
  return true;
}

void ChecaChavePix(const std::string& tipo, std::string& chave) {
  const std::string aparada = Trim(chave);
  if (tipo == "02" && !aparada.empty() && aparada.find('@') == std::string::npos) {
    MessageDlg("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError, {mbOK});
    Abort();
  }
  if (tipo == "03" && !aparada.empty() && Length(aparada) != 11 && Length(aparada) != 14) {
    MessageDlg("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mtError, {mbOK});
    Abort();
  }
  chave = UpperCase(chave);
}

namespace {

// The key as typed: the memo's text without the line end it reports after its last line.
std::string TextoChave(const TDBMemo& chave) {
  std::string texto = chave.Text();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

}  // namespace

void LigaChavePix(TDBRadioGroup& tipo, TDBMemo& chave, bool limpaAoMudar) {
  tipo.OnClick = [&tipo, &chave, limpaAoMudar](TObject*) {
    chave.MaxLength = LimiteChavePix(tipo.Value());
    if (limpaAoMudar) chave.UserSetText("");
  };
  chave.OnKeyPress = [&tipo, &chave](TObject*, char& tecla) {
    std::string texto = TextoChave(chave);
    if (!AceitaTeclaChavePix(tipo.Value(), texto, tecla)) {
      tecla = 0;
      return;
    }
    if (texto != TextoChave(chave)) chave.UserSetText(texto);
  };
  // The memo has written its text into the key when its exit runs: the upper-case key goes to the
  // row itself.
  chave.OnExit = [&tipo, &chave](TObject*) {
    std::string texto = TextoChave(chave);
    ChecaChavePix(tipo.Value(), texto);
    data::DataSet* linha = chave.DataSource() == nullptr ? nullptr : chave.DataSource()->GetDataSet();
    if (linha == nullptr || texto == TextoChave(chave)) return;
    if (linha->State() != data::dsEdit && linha->State() != data::dsInsert) linha->Edit();
    linha->FieldByName(chave.DataField()).SetValue(Variant(texto));
  };
}

}  // namespace korva::finance
