#pragma once
// The boleto parts of a payable's payment-modality row: the bar code or typed line the clerk types
// (or a reader delivers) on the paying bank's tab is split into the row's columns by the bank's
// configuration rows (korva_fin.v_config_boleto: a column, a position and a width per piece, for
// the bar code, layout 0, or the typed line, layout 1), and the grid of boleto fields shows and
// edits those columns.
//
// The payment modality form owns one of these for its modality row and registers, per paying
// bank, the tab's barcode edit and layout choice.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/data/data_source.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"

namespace korva {

class TEdit;
class TRadioGroup;

// The parts of a bill or tribute bar code that the bill-and-tribute pages fill.
struct TCodBarFEBRABAN {
  std::string codigoBarra;  // 44 digits
  std::string linhaDigitavelBloco1;
  std::string linhaDigitavelBloco2;
  std::string linhaDigitavelBloco3;
  std::string linhaDigitavelBloco4;
  TDateTime DataVencimento = 0;  // 0 when there is none
  double Valor = 0;
};

// One configuration row: the column, where its piece starts (from 1) and how many characters.
struct TConfigCampoBoleto {
  std::string nomeCampo;
  int posicao = 0;
  int tamanho = 0;
};

// One piece of the text, for its column, in configuration order.
struct TPecaBoleto {
  std::string nomeCampo;
  std::string texto;
};

// The last position the configuration reaches (0 for none).
int PosicaoMaxima(const std::vector<TConfigCampoBoleto>& configuracao);
// The pieces of `texto` (characters counted from 1) by the configuration, in its order. A text
// shorter than the last configured position gives no piece at all.
std::vector<TPecaBoleto> PecasDoCodigo(std::string_view texto, const std::vector<TConfigCampoBoleto>& configuracao);

class TCodigoBarraBoleto {
 public:
  // `modalidade` is the modality row's data set (the form's MainTable).
  explicit TCodigoBarraBoleto(data::DataSet& modalidade);

  // The paying bank's controls. Bradesco has two tabs: the old PagFor tab and, when
  // leiaute_pagfor is "CNAB 240", the CNAB 240 tab.
  void RegistraBanco(int codigoBanco, TEdit* codigoBarra, TRadioGroup* tipoLayout, bool cnab240 = false);
  std::string leiaute_pagfor;

  // The one-row template of the grid's statement.
  std::string SQL_Boleto;
  data::Query Q_Grid;
  data::UpdateSql Upd_Grid;
  data::DataSource DS_Grid;

  // Splits the text of the paying bank's barcode edit into the row's columns.
  void SetarCodBarraBoleto();
  // Rebuilds the grid for the row's barcode type and the tab's layout choice.
  void CarregaCamposBoleto();
  // Writes grid values back into the row: every grid row, or only the current one.
  void SetaValorCampoBoleto(bool todosCampos);

 private:
  struct Controles {
    TEdit* codigoBarra = nullptr;
    TRadioGroup* tipoLayout = nullptr;
  };
  const Controles* ControlesDoBanco() const;
  void DivideCodigo(const Controles& controles, const std::string& texto);
  bool ColunaDecimal(const std::string& nomeCampo) const;

  data::DataSet& modalidade_;
  std::map<int, Controles> bancos_;
  Controles bradescoCnab240_;
};

}  // namespace korva
